#pragma once
/// A command line as one table: each option's name, the value it takes, its help line and what it sets.
/// The same table parses the arguments and prints --help.
#include <functional>
#include <string>
#include <vector>

class OptionTable {
public:
    // A value is the next word unless it starts with "--"; an optional value, unless it starts with '-'.
    enum class Takes { Nothing, Value, OptionalValue };
    struct Option {
        std::string name;  // "--frames"
        Takes takes = Takes::Nothing;
        std::string value;  // the value's name in the usage ("N", "FROM-TO")
        std::string help;   // one line
        // Applies the value ("" for a flag or an absent optional value); false with a message when it is bad.
        std::function<bool(const std::string& value, std::string& error)> apply;
    };
    using Apply = decltype(Option::apply);

    /// A whole decimal integer: no blanks, no trailing junk, nothing out of range.
    static bool ParseInt(const std::string& s, long& out);
    /// Sets the field when the option is given.
    static Apply Flag(bool& field);
    /// Keeps the option's value in the field as it is.
    static Apply Text(std::string& field);
    /// "--seed N": a number from 0 to 2^32 - 1.
    static Apply Seed(unsigned& field);

    explicit OptionTable(std::string program) : _program(std::move(program)) {}
    void Add(Option o) { _options.push_back(std::move(o)); }
    /// Whether the table has an option of this name.
    bool Has(const std::string& name) const;
    /// Applies argv[1..] in order. False with a message on an unknown option, a missing or bad value; false
    /// with help set (and the usage as the message) on --help or -h.
    bool Parse(int argc, char** argv, std::string& error, bool& help) const;
    /// "usage: program [options]" and one line per option (no line end after the last).
    std::string Usage() const;
    /// The same options as a manual page in roff (man(7)): the name line, a synopsis, the description's
    /// paragraphs and one entry per option; section is "6" for a game.
    std::string ManPage(const std::string& section, const std::string& summary,
                        const std::vector<std::string>& description) const;

private:
    std::string _program;
    std::vector<Option> _options;
};
