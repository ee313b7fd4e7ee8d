/*
 * Turns topic sources into a sorted book, a book into bytes, and bytes back into a book.
 * CompileHelpBook parses and checks the sources and collects problems instead of stopping at the
 * first. WriteHelpFile puts a checksum line before the JSON, and ReadHelpFile computes the same
 * line again before it parses anything. A topic's order serves only the sorting and is not
 * written, so after reading, the sequence of the topics alone carries it.
 */
#include "platform/help/file/help_file.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace kv::help {
namespace {

/// The first line of a help file vouches for the JSON text that follows it.
QByteArray HeadOf(const QByteArray& body) {
    return "Korvane help 1 " + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() + "\n";
}

// The head's fields must come in just this sequence, one to a line, because a dot does not match a
// line break. The text group encloses the title group, so the text keeps its "# " heading line.
std::optional<Topic> ParseTopic(const QString& name, const QString& source) {
    static const QRegularExpression Form(
        R"(\A---\nchapter: (?<chapter>.+)\norder: (?<order>\d+)\n)"
        R"(keywords: (?<keywords>.+)\n---\n+(?<text># (?<title>.+)[\s\S]*))");
    static const QRegularExpression Comma(R"(\s*,\s*)");
    const QRegularExpressionMatch match = Form.match(source);
    if (!match.hasMatch())
        return std::nullopt;
    return Topic{.name = name,
                 .title = match.captured("title").trimmed(),
                 .chapter = match.captured("chapter").trimmed(),
                 .order = match.captured("order").toInt(),
                 .keywords = match.captured("keywords").trimmed().split(Comma, Qt::SkipEmptyParts),
                 .text = match.captured("text")};
}

/// A chapter stands where its first topic does.
void SortForContents(std::vector<Topic>& topics) {
    QMap<QString, int> chapterOrder;
    for (const Topic& topic : topics)
        chapterOrder[topic.chapter] = std::min(topic.order, chapterOrder.value(topic.chapter, topic.order));
    const auto place = [&](const Topic& topic) {
        // The chapter's name comes second so that two chapters with the same lowest order do not
        // mix their topics. ContentsOf relies on a chapter's topics standing together.
        return std::tuple(chapterOrder.value(topic.chapter), topic.chapter, topic.order, topic.title);
    };
    std::sort(topics.begin(), topics.end(),
              [&](const Topic& left, const Topic& right) { return place(left) < place(right); });
}

} // namespace

// The pointer leads into the vector, so it holds only until the topics change or the book goes. An
// unknown name gives null.
const Topic* HelpBook::find(const QString& name) const {
    const auto topic =
        std::find_if(topics.begin(), topics.end(), [&](const Topic& one) { return one.name == name; });
    return topic != topics.end() ? &*topic : nullptr;
}

HelpBook CompileHelpBook(const QString& title, const QMap<QString, QString>& sources, QStringList& problems) {
    static const QRegularExpression Link(R"(\]\(([^)]*)\))");
    HelpBook book{.title = title};
    for (auto source = sources.begin(); source != sources.end(); ++source) {
        if (const std::optional<Topic> topic = ParseTopic(source.key(), source.value()))
            book.topics.push_back(*topic);
        else
            problems += source.key() + ": does not begin with its chapter, order, keywords and title";
        for (const QRegularExpressionMatch& link : Link.globalMatch(source.value())) {
            // Links are checked against the sources, not the parsed topics, so a link to a
            // malformed source adds no second problem. Whatever stands in the parentheses must be
            // a source's name in full, so a web address is reported too.
            if (!sources.contains(link.captured(1)))
                problems += source.key() + ": there is no topic " + link.captured(1);
        }
    }
    SortForContents(book.topics);
    return book;
}

QByteArray WriteHelpFile(const HelpBook& book) {
    QJsonArray topics;
    for (const Topic& topic : book.topics) {
        topics += QJsonObject{{"name", topic.name},
                              {"title", topic.title},
                              {"chapter", topic.chapter},
                              {"keywords", QJsonArray::fromStringList(topic.keywords)},
                              {"text", topic.text}};
    }
    const QByteArray body = QJsonDocument(QJsonObject{{"title", book.title}, {"topics", topics}}).toJson();
    return HeadOf(body) + body;
}

std::optional<HelpBook> ReadHelpFile(const QByteArray& bytes) {
    // Without a line break indexOf gives -1, and the body is all the bytes. The head then ends in
    // a line break that the bytes lack, so empty or foreign input is refused below.
    const QByteArray body = bytes.mid(bytes.indexOf('\n') + 1);
    if (!bytes.startsWith(HeadOf(body)))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonArray topics = document["topics"].toArray();
    HelpBook book{.title = document["title"].toString()};
    for (const QJsonValue topic : topics) {
        book.topics.push_back({.name = topic["name"].toString(),
                               .title = topic["title"].toString(),
                               .chapter = topic["chapter"].toString(),
                               .keywords = topic["keywords"].toVariant().toStringList(),
                               .text = topic["text"].toString()});
    }
    return book;
}

} // namespace kv::help
