// A tag's key expression, compiled for one record layout. Keys compare as unsigned bytes.
#pragma once

#include "platform/engine/layout.h"

namespace kv::engine {

class KeyExpression {
public:
    /// The file is only named in the error about an expression that does not suit the layout.
    KeyExpression(std::string_view text, const Layout& layout, const HostPath& file);

    const std::string& text() const { return text_; }
    int size() const { return size_; }
    int decimals() const;

    std::string keyOf(std::string_view record) const;
    /// As keyOf(record) == key, but most records that differ are told without making their key.
    bool hasKey(std::string_view record, std::string_view key) const;
    /// The key of a number or day number; nothing unless the expression is one such field and it fits.
    std::optional<std::string> keyOf(double number) const;

private:
    enum class Form { Stored, Number, MonthDayYear, Str };
    struct Term {
        Form form;
        Field field;
        int width;
    };

    static std::optional<Term> compile(std::string_view term, const Layout& layout);

    std::string text_;
    std::vector<Term> terms_;
    int size_ = 0;
};

} // namespace kv::engine
