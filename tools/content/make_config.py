#!/usr/bin/env python3
"""Writes assets/config/Config.json and assets/config/NameConfig.json from the content tables, and
refreshes their English companions (Config.en.json, NameConfig.en.json; see companion.py).

Usage: python3 tools/content/make_config.py [--out DIR]   (DIR defaults to assets/config of the tree)
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import business  # noqa: E402
import companion  # noqa: E402
import events  # noqa: E402
import items  # noqa: E402
import people  # noqa: E402
import triggers  # noqa: E402
import world  # noqa: E402


def build_config():
    # the 25 lists, in the document's order
    return {
        "AreaConfigs": world.area_configs(),
        "AreaDisConfigs": world.area_dis_configs(),
        "HeadPortraitConfigs": people.head_portrait_configs(),
        "CompanyConfigs": business.company_configs(),
        "ProjectConfigs": business.project_configs(),
        "SpecialProjectConfigs": business.special_project_configs(),
        "ProjectRiskEventConfigs": business.project_risk_event_configs(),
        "ProjectProbabilityConfigs": business.project_probability_configs(),
        "PrestigeConfigs": business.prestige_configs(),
        "GoodsConfigs": world.goods_configs(),
        "TransportConfigs": world.transport_configs(),
        # the game rebuilds this list with its two fixed channels; the rows here only document them
        "InviteConfigs": [
            {"Type": 1, "Name": "发广告", "CostCash": 30000, "CostDay": 30, "AttributeImpact": -10},
            {"Type": 0, "Name": "网络招聘", "CostCash": 50000, "CostDay": 60, "AttributeImpact": 0},
        ],
        "PersonConfigs": people.person_configs(),
        "NormalPersonIconConfigs": people.normal_person_icons(),
        # not one of the game's 25 lists: the persons' genders, for the checker (the game ignores the key)
        "PersonGenderConfigs": people.person_gender_configs(),
        "InterActionConfigs": people.interaction_configs(),
        "LegendPersonConfigs": people.legend_person_configs(),
        "RelationShipConfigs": people.relationship_configs(),
        "PersonGrowUpConfigs": people.grow_up_configs(),
        "SettleConfigs": business.settle_configs(),
        "SettlementConfigs": business.settlement_configs(),
        "EventConfigs": events.event_configs(),
        "TriggerEventConfigs": triggers.trigger_event_configs(),
        "ItemConfigs": items.item_configs(),
        "ReserchConfigs": items.research_configs(),
        "RumorConfigs": triggers.rumor_configs(),
        # not one of the game's 25 lists either: the fair-rewards mode's limits
        "RewardLimitConfigs": business.reward_limit_configs(),
    }


def write(path, doc):
    text = json.dumps(doc, ensure_ascii=False, indent=1) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {path} ({len(text.encode('utf-8'))} bytes)")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "config"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "Config.json"), build_config())
    write(os.path.join(args.out, "NameConfig.json"), {"NameList": people.name_list()})
    # the English beside them: new texts get an empty "en" to fill, the rest is kept
    for name in ("Config.json", "NameConfig.json"):
        print(companion.refresh(os.path.join(args.out, name)))


if __name__ == "__main__":
    main()
