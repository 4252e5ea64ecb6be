/*
 * Plans player moves from table sizes alone. `give` and `take` apply each change to `_sizes` at
 * once and note the table in one of two lists, and `plan` pairs the entries of those lists by
 * position. Both strategies therefore have to end with lists of equal length. At least one table
 * is required, since evening out divides by their number.
 */
#include "poker/table/TableBalancing.hpp"

#include <algorithm>
#include <numeric>

namespace boxcar::poker {

namespace {

constexpr int TABLE_CAPACITY = 8;

// For a dividend of 0 or more and a positive divisor: 17 by 8 gives 24 / 8 = 3.
int divideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

class Balancing {
public:
    explicit Balancing(std::vector<int> sizes)
        : _sizes(std::move(sizes)), _tables(static_cast<int>(_sizes.size())),
          _players(std::reduce(_sizes.begin(), _sizes.end())) {}

    std::vector<TableMove> plan() {
        // True when everybody fits into one table fewer: 3 tables with 16 players give 24 >= 24
        // and one closes, with 17 players none does.
        if (TABLE_CAPACITY * _tables >= _players + TABLE_CAPACITY)
            closeTables();
        else
            evenOut();
        std::vector<TableMove> moves;
        for (std::size_t move = 0; move < _moveFrom.size(); ++move)
            moves.push_back({_moveFrom[move], _moveTo[move]});
        return moves;
    }

private:
    void closeTables() {
        const int remaining = divideRoundingUp(_players, TABLE_CAPACITY);
        for (int table = _tables - 1; table >= 0; --table) {
            // Spreads the players over the remaining tables, the larger shares first: 13 players
            // on 2 tables give 7 and 6. Tables from `remaining` on are emptied. The shares add up
            // to the number of players, so gives and takes match.
            const int desired = table < remaining ? divideRoundingUp(_players - table, remaining) : 0;
            while (_sizes[table] > desired)
                give(table);
            while (_sizes[table] < desired)
                take(table);
        }
    }

    // 20 players on 3 tables allow sizes of 6 and 7, so 8, 6, 6 becomes 7, 7, 6 by one move from
    // table 0 to table 1.
    void evenOut() {
        const int most = divideRoundingUp(_players, _tables);
        const int least = _players / _tables;
        while (std::ranges::max(_sizes) > most)
            for (int table = 0; table < _tables; ++table)
                if (_sizes[table] > most)
                    give(table);
        while (std::ranges::min(_sizes) < least)
            for (int table = 0; table < _tables; ++table)
                if (_sizes[table] < least)
                    take(table);
        // More takes than gives means that the sizes add up to more than there are players, so
        // some table is above `least` and the search finds one. The loop below rests on the same
        // argument with `most`.
        while (_moveFrom.size() < _moveTo.size())
            give(firstTable([least](int size) { return size > least; }));
        while (_moveTo.size() < _moveFrom.size())
            take(firstTable([most](int size) { return size < most; }));
    }

    int firstTable(auto fits) const { return static_cast<int>(std::ranges::find_if(_sizes, fits) - _sizes.begin()); }

    void give(int table) {
        --_sizes[table];
        _moveFrom.push_back(table);
    }

    void take(int table) {
        ++_sizes[table];
        _moveTo.push_back(table);
    }

    std::vector<int> _sizes;
    int _tables;
    int _players;
    std::vector<int> _moveFrom, _moveTo;
};

} // namespace

std::vector<TableMove> equalizeTables(std::vector<int> sizes) {
    return Balancing(std::move(sizes)).plan();
}

} // namespace boxcar::poker
