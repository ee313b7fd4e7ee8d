#include "platform/engine/key_expression.h"

#include "platform/system/charset.h"

#include <algorithm>
#include <sstream>

namespace kv::engine {
namespace {

constexpr int LongestKey = 250;
constexpr std::size_t LongestText = 255;

/// NTX pads numbers with zeros, and mirrors the digits of a negative one to below "0", so that bytes sort
/// as numbers do.
std::string NumberKey(std::string_view stored) {
    const bool negative = stored.find('-') != std::string_view::npos;
    std::string key(stored);
    for (char& character : key) {
        if (character == ' ' || character == '-')
            character = '0';
        if (negative && character >= '0' && character <= '9')
            character = static_cast<char>(',' - (character - '0'));
    }
    return key;
}

} // namespace

KeyExpression::KeyExpression(std::string_view text, const Layout& layout, const HostPath& file)
    : text_(text) {
    std::string packed = UpperCase(text);
    std::erase(packed, ' ');
    std::istringstream terms(packed);
    bool sound = text.size() <= LongestText;
    for (std::string word; sound && std::getline(terms, word, '+');) {
        const std::optional<Term> term = compile(word, layout);
        sound = term.has_value();
        if (sound)
            size_ += terms_.emplace_back(*term).width;
    }
    if (!sound || size_ < 1 || size_ > LongestKey)
        throw FileDamage(file, "is damaged: its key does not suit the table");
}

std::optional<KeyExpression::Term> KeyExpression::compile(std::string_view term, const Layout& layout) {
    std::string_view function;
    int width = 0;
    if (const std::size_t open = term.find('('); open != std::string_view::npos && term.ends_with(')')) {
        function = term.substr(0, open);
        term = term.substr(open + 1, term.size() - open - 2);
        if (const std::size_t comma = term.find(','); comma != std::string_view::npos) {
            width = LeadingInt(term.substr(comma + 1));
            term = term.substr(0, comma);
        }
    }
    const Field* field = layout.find(term);
    if (field == nullptr || field->type == 'M' || width < 0 || width > LongestKey)
        return std::nullopt;
    if (function.empty())
        return Term{field->type == 'N' ? Form::Number : Form::Stored, *field, field->length};
    if (field->type == 'D' && (function == "DTOS" || function == "DTOC"))
        return Term{function == "DTOS" ? Form::Stored : Form::MonthDayYear, *field, field->length};
    if (field->type == 'N' && function == "STR")
        return Term{Form::Str, *field, width != 0 ? width : field->length};
    return std::nullopt;
}

int KeyExpression::decimals() const {
    return terms_[0].form == Form::Number ? terms_[0].field.decimals : 0;
}

std::string KeyExpression::keyOf(std::string_view record) const {
    std::string key;
    key.reserve(size_);
    for (const Term& term : terms_) {
        const std::string_view stored = term.field.in(record);
        switch (term.form) {
        case Form::Stored: key += stored; break;
        case Form::Number:
            key += IsNumberText(stored) ? NumberKey(stored)
                                        : NumberKey(*FormatNumber(0, term.width, term.field.decimals));
            break;
        case Form::MonthDayYear: key += A4FORMAT(stored, "MM/DD/YY"); break;
        case Form::Str:
            key += FormatNumber(NumberIn(stored), term.width, 0).value_or(std::string(term.width, '*'));
            break;
        }
    }
    return key;
}

bool KeyExpression::hasKey(std::string_view record, std::string_view key) const {
    std::size_t at = 0;
    bool onlyStored = true;
    for (const Term& term : terms_) {
        if (term.form == Form::Stored && key.substr(at, term.width) != term.field.in(record))
            return false;
        onlyStored &= term.form == Form::Stored;
        at += term.width;
    }
    // A field's text is its key as it stands; only the other terms need the key worked out.
    return onlyStored ? at == key.size() : keyOf(record) == key;
}

std::optional<std::string> KeyExpression::keyOf(double number) const {
    const Term& term = terms_[0];
    if (terms_.size() == 1 && term.form == Form::Stored && term.field.type == 'D')
        return A4ASSIGN(static_cast<DayNumber>(std::clamp(number, 0.0, 1e9)));
    const std::optional<std::string> stored = FormatNumber(number, term.width, term.field.decimals);
    if (terms_.size() != 1 || term.form != Form::Number || !stored)
        return std::nullopt;
    return NumberKey(*stored);
}

} // namespace kv::engine
