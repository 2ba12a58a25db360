#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "cli/command_line/subcommand.h"

// Every command of the program, each made and listed here once: the
// dispatcher picks from this list, the main help gives a line of each,
// and the completions offer each, so that none is left out of one of them.
// In the order the help and the completions give them.
class CommandList {
public:
    CommandList() = default;
    // The commands may hold this list, as completion does.
    CommandList(const CommandList &) = delete;
    CommandList &operator=(const CommandList &) = delete;

    template <class Command, class... Arguments> Command &add(Arguments &&...arguments)
    {
        auto command = std::make_unique<Command>(std::forward<Arguments>(arguments)...);
        Command &added = *command;
        commands.push_back(std::move(command));
        return added;
    }

    std::vector<Subcommand *> all() const
    {
        std::vector<Subcommand *> list;
        for (const std::unique_ptr<Subcommand> &command : commands)
            list.push_back(command.get());
        return list;
    }

private:
    std::vector<std::unique_ptr<Subcommand>> commands;
};
