/*
 * Takes small Markdown books through compiling, writing and reading back, to check topic order,
 * keywords, the refusal of altered bytes and the wording of reported problems.
 */
#include "platform/help/file/help_file.h"

#include <gtest/gtest.h>

namespace kv::help {
namespace {

QString Source(const QString& chapter, int order, const QString& text) {
    return QString("---\nchapter: %1\norder: %2\nkeywords: one, two words\n---\n%3")
        .arg(chapter)
        .arg(order)
        .arg(text);
}

TEST(HelpFile, KeepsChaptersTogetherAndNoticesDamage) {
    QStringList problems;
    const QByteArray bytes = WriteHelpFile(CompileHelpBook("Book",
                                                           {{"a.md", Source("Late", 20, "# Ä\n[c](c.md)")},
                                                            {"b.md", Source("Soon", 30, "# B")},
                                                            {"c.md", Source("Soon", 10, "# C")}},
                                                           problems));
    EXPECT_TRUE(problems.empty());

    const HelpBook book = ReadHelpFile(bytes).value();
    QString titles;
    for (const Topic& topic : book.topics)
        titles += topic.title;
    // Soon comes first because its lowest order, 10, is below Late's 20. B with 30 stays beside C,
    // where a plain sort by order would give C, Ä, B.
    EXPECT_EQ(titles.toStdString(), "CBÄ");
    EXPECT_EQ(book.find("b.md")->keywords, QStringList({"one", "two words"}));

    // Moon is as long as Soon, so that case can be noticed by content only, not by length.
    for (const QByteArray& damaged :
         {QByteArray(), bytes.chopped(1), QByteArray(bytes).replace("Soon", "Moon")})
        EXPECT_FALSE(ReadHelpFile(damaged));
}

TEST(HelpFile, ReportsBrokenLinksAndHeads) {
    QStringList problems;
    // The first problem does not end the check: both are listed, in the order of the sources.
    CompileHelpBook("Book", {{"a.md", Source("Any", 1, "# A\n[gone](gone.md)")}, {"b.md", "# B"}}, problems);
    EXPECT_EQ(problems.join('\n').toStdString(),
              "a.md: there is no topic gone.md\n"
              "b.md: does not begin with its chapter, order, keywords and title");
}

} // namespace
} // namespace kv::help
