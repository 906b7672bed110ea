#!/usr/bin/env python3
"""A quick balance probe: replays the market and travel rules on the shipped document with a greedy
trader (one sale slot, no staff, no bonuses, no events) and prints what a run of N days earns.

Usage: python3 tools/content/economy.py [--days 30] [--runs 2000] [--start AREA]
"""
import argparse
import json
import os
import random
import statistics

HERE = os.path.dirname(os.path.abspath(__file__))
CFG = json.load(open(os.path.join(HERE, "..", "..", "assets", "config", "Config.json"), encoding="utf-8"))
KEYS = ["Food", "Electronic", "DailyUse", "HouseholdAppliance", "Cloth", "Antique", "Transport", "House"]
TYPE_WEIGHTS = [18, 12, 17, 12, 18, 10, 8, 5]
GOODS = CFG["GoodsConfigs"]
AREAS = {a["Type"]: a for a in CFG["AreaConfigs"]}
DIST = [r["DistanceList"] for r in CFG["AreaDisConfigs"]]
TRANSPORTS = [t for t in CFG["TransportConfigs"] if t["Unlock"]]
BY_TYPE = {t: [g for g in GOODS if g["Type"] == t] for t in range(8)}
BAND_WEIGHTS = [1, 4, 10, 4, 1]


def rate(area, goods):
    return AREAS[area][KEYS[goods["Type"]] + "_PriceFluctuationRate"]


def heat(area, goods):
    return max(1, goods["Reddegree"] + AREAS[area][KEYS[goods["Type"]] + "_Reddegree"])


def listing(rng, area, goods):
    band = rng.choices(goods["PriceFluctuationRates"], BAND_WEIGHTS)[0]
    p = rng.randint(band["Min"], band["MaX"])
    price = round(p * goods["Price"] / 100)
    price += int(rate(area, goods) * price / 100)
    num = rng.randint(goods["MinNum"], goods["MaxNum"])
    return {"price": price, "num": num}


def market(rng, area):
    m = {}
    g = rng.choice(BY_TYPE[AREAS[area]["SpecialGoods"]])
    m[g["Id"]] = listing(rng, area, g)
    while len(m) < 4:
        t = rng.choices(range(8), TYPE_WEIGHTS)[0]
        g = rng.choice(BY_TYPE[t])
        if g["Id"] not in m:
            m[g["Id"]] = listing(rng, area, g)
    return m


def expected_price(area, goods):
    mean = sum(w * (b["Min"] + b["MaX"]) / 2 for w, b in zip(BAND_WEIGHTS, goods["PriceFluctuationRates"])) / 20
    return goods["Price"] * mean / 100 * (1 + rate(area, goods) / 100)


def run(rng, days, start):
    cash, day, area = 5000, 0, start
    markets, month = {}, 0
    routes = []
    while day < days:
        if day // 30 != month:
            month, markets = day // 30, {}
        m = markets.setdefault(area, market(rng, area))
        best = None
        for gid, lst in m.items():
            g = GOODS[gid]
            units = min(lst["num"], cash // max(1, lst["price"]))
            if units <= 0:
                continue
            for dest in range(7):
                if dest == area:
                    continue
                for t in TRANSPORTS:
                    travel_days = t["CostDay"] * DIST[area][dest]
                    travel_cash = t["CostCash"] * DIST[area][dest]
                    if travel_cash + units * lst["price"] > cash:
                        u = (cash - travel_cash) // max(1, lst["price"])
                    else:
                        u = units
                    if u <= 0:
                        continue
                    sell_days = -(-u // heat(dest, g))
                    gain = u * (expected_price(dest, g) - lst["price"]) - travel_cash
                    per_day = gain / (travel_days + sell_days)
                    if best is None or per_day > best[0]:
                        best = (per_day, gid, dest, t, u, travel_days, travel_cash)
        if best is None or best[0] <= 0:
            day += 1  # wait for next month's market
            continue
        _, gid, dest, t, u, travel_days, travel_cash = best
        g = GOODS[gid]
        cost = u * m[gid]["price"]
        m[gid]["num"] -= u
        cash -= cost + travel_cash
        day += travel_days
        area = dest
        if day // 30 != month:
            month, markets = day // 30, {}
        dm = markets.setdefault(area, market(rng, area))
        sell = dm.get(gid) or dm.setdefault(gid, listing(rng, area, g))
        h = heat(area, g)
        left = u
        while left > 0 and day < days + 60:
            n = min(h, left)
            cash += n * sell["price"]
            left -= n
            day += 1
        routes.append((AREAS[start]["Type"], g["Name"], dest))
    return cash, routes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--days", type=int, default=30)
    ap.add_argument("--runs", type=int, default=2000)
    ap.add_argument("--start", type=int, default=None)
    a = ap.parse_args()
    rng = random.Random(1997)
    names = ["华东", "华南", "华北", "华中", "西北", "东北", "西南"]
    for start in ([a.start] if a.start is not None else range(7)):
        results, goods_count = [], {}
        for _ in range(a.runs):
            cash, routes = run(rng, a.days, start)
            results.append(cash)
            for _, gname, dest in routes:
                goods_count[(gname, names[dest])] = goods_count.get((gname, names[dest]), 0) + 1
        q = statistics.quantiles(results, n=4)
        top = sorted(goods_count.items(), key=lambda kv: -kv[1])[:3]
        print(f"{names[start]}: day {a.days} cash median {statistics.median(results):.0f} "
              f"(quartiles {q[0]:.0f} - {q[2]:.0f}); favourite trades {top}")


if __name__ == "__main__":
    main()
