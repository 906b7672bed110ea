"""Areas, distances, goods and means of transport.

Each area buys cheap what it makes and pays dear for what it lacks: the price rates below are the trading
map of the game. A category is cheapest in one or two areas and dearest in another, with heat (units sold
per day) higher where the price is dear, so carrying goods from where they are made to where they are
wanted is what pays.
"""

# GoodsType order: Food, Electronic, DailyUse, HouseholdAppliance, Cloth, Antique, Transport, House
CATEGORY_KEYS = ["Food", "Electronic", "DailyUse", "HouseholdAppliance", "Cloth", "Antique", "Transport", "House"]

# How many units of heat one 25 % of price rate is worth, per category: cheap everyday goods move in
# volume, so their demand swings more in units than that of houses.
HEAT_SCALE = [8, 3, 8, 3, 5, 1, 1, 1]

# ProjectType order: Food, Business, Industy, Cultural, Network (Electronics takes the rest of 100)
AREAS = [
    dict(type=0, name="华东地区", special=4,
         rates=[10, -5, 0, -5, -20, 25, 5, 30],
         projects=[10, 30, 15, 15, 20],
         describe="长江入海口的繁华之地，纺织厂林立，外贸商行云集。",
         describe2="华东：布匹服装最便宜；楼价、古玩全国最贵，有钱人都爱在这里置业收藏。"),
    dict(type=1, name="华南地区", special=1,
         rates=[15, -25, -5, -10, -10, 20, 10, 20],
         projects=[10, 20, 15, 10, 15],
         describe="改革开放的前沿，加工厂遍地，电子货从这里流向全国。",
         describe2="华南：电子产品出厂价、家电便宜；吃的、古玩和房子都贵。"),
    dict(type=2, name="华北地区", special=3,
         rates=[5, 10, 5, -15, 15, -10, 0, 15],
         projects=[10, 20, 15, 30, 15],
         describe="古都所在，老字号与大厂并立，文化圈人才济济。",
         describe2="华北：国营大厂的家电便宜，旧货市场能淘到古玩；衣服偏贵。"),
    dict(type=3, name="华中地区", special=2,
         rates=[-15, 10, -20, 15, 0, 0, -5, -15],
         projects=[30, 15, 25, 10, 10],
         describe="九省通衢的鱼米之乡，粮油副食和日用百货的集散地。",
         describe2="华中：粮油食品、日用百货最便宜；电器、电子货偏贵。"),
    dict(type=4, name="西北地区", special=5,
         rates=[-5, 25, 10, 25, 20, -25, 15, -25],
         projects=[25, 15, 30, 15, 5],
         describe="黄土高原与丝路古道，地下埋着千年的故事，城里缺的是新鲜洋货。",
         describe2="西北：古玩和房子全国最便宜；电子、电器、衣服都卖得上价。"),
    dict(type=5, name="东北地区", special=6,
         rates=[-10, 20, 5, 10, 25, -10, -20, -20],
         projects=[15, 10, 45, 10, 5],
         describe="黑土地上的重工业基地，车辆厂和机床厂的老工人都在这里。",
         describe2="东北：车辆出厂便宜，粮食也便宜；冬天长，皮衣毛衫最好卖。"),
    dict(type=6, name="西南地区", special=0,
         rates=[-25, 20, -5, 20, 10, 5, 20, -10],
         projects=[35, 15, 15, 20, 5],
         describe="山高水长的天府之国，好茶好酒好腊味，山路多，车难进。",
         describe2="西南：茶叶腊味白酒最便宜；电子电器和车辆都贵。"),
]

# Distances between areas in AreaName order (East, South, North, Middle, NorthWest, NorthEast, SouthWest).
DISTANCES = [
    [0, 3, 3, 2, 5, 4, 4],
    [3, 0, 5, 2, 6, 7, 3],
    [3, 5, 0, 3, 4, 2, 5],
    [2, 2, 3, 0, 4, 5, 3],
    [5, 6, 4, 4, 0, 6, 3],
    [4, 7, 2, 5, 6, 0, 7],
    [4, 3, 5, 3, 3, 7, 0],
]

# Price bands (percent of the base price, inclusive): cheapest to dearest, drawn with weights 1, 4, 10, 4, 1.
FOOD_BANDS = [(70, 79), (80, 91), (92, 108), (109, 120), (121, 135)]
STD_BANDS = [(55, 71), (72, 88), (89, 112), (113, 130), (131, 150)]
TECH_BANDS = [(50, 68), (69, 86), (87, 112), (113, 132), (133, 155)]
ANTIQUE_BANDS = [(35, 59), (60, 84), (85, 120), (121, 165), (166, 240)]
HOUSE_BANDS = [(75, 84), (85, 94), (95, 108), (109, 122), (123, 140)]

# (category, picture name, name, base price, heat, min stock, max stock, bands, description)
GOODS = [
    (0, "soda", "橘子汽水", 3, 46, 300, 800, FOOD_BANDS, "玻璃瓶装的橘子汽水，夏天一箱箱地搬。"),
    (0, "noodles", "方便面", 4, 44, 300, 800, FOOD_BANDS, "火车上、工地上、宿舍里，人人都来一包。"),
    (0, "rice", "大米", 45, 34, 150, 400, FOOD_BANDS, "二十斤一袋的新米，粮站外排着长队。"),
    (0, "pork", "腊肉", 38, 30, 100, 300, FOOD_BANDS, "烟熏火燎的山里腊肉，过年送礼的好东西。"),
    (0, "mooncake", "月饼礼盒", 85, 24, 80, 250, FOOD_BANDS, "铁皮盒装的月饼，中秋前后最抢手。"),
    (0, "tea", "高山茶叶", 260, 18, 40, 150, FOOD_BANDS, "云雾里长出来的茶，懂行的人一闻就知道。"),
    (0, "liquor", "陈年白酒", 420, 12, 30, 100, FOOD_BANDS, "窖藏多年的白酒，酒桌上的硬通货。"),
    (1, "walkman", "随身听", 280, 16, 30, 100, TECH_BANDS, "别着耳机走在街上，是这个年代最潮的样子。"),
    (1, "gameboy", "掌上游戏机", 450, 15, 20, 80, TECH_BANDS, "学生们放学后围成一圈，轮流玩一局。"),
    (1, "pager", "传呼机", 850, 14, 20, 80, TECH_BANDS, "腰间一响，满街找电话亭回电。"),
    (1, "phone", "手提电话", 3600, 8, 10, 40, TECH_BANDS, "又大又沉，拿在手里就是老板的派头。"),
    (1, "camera", "数码相机", 4200, 6, 8, 30, TECH_BANDS, "不用胶卷的相机，拍完马上就能看。"),
    (1, "computer", "台式电脑", 8800, 5, 5, 25, TECH_BANDS, "大肚子显示器加主机，能上网能打字。"),
    (2, "soap", "香皂", 3, 50, 300, 900, STD_BANDS, "家家户户天天用，走量的买卖。"),
    (2, "toothpaste", "牙膏", 6, 45, 300, 800, STD_BANDS, "铝管牙膏，小卖部里的常青货。"),
    (2, "basin", "搪瓷脸盆", 14, 36, 150, 500, STD_BANDS, "印着大红花的脸盆，结婚嫁妆里少不了。"),
    (2, "shampoo", "洗发水", 16, 40, 200, 600, STD_BANDS, "电视广告天天播，货架上摆成一排。"),
    (2, "thermos", "暖水瓶", 24, 30, 100, 400, STD_BANDS, "竹壳铁壳的暖壶，办公室每层都要几个。"),
    (2, "umbrella", "折叠伞", 32, 28, 100, 300, STD_BANDS, "三折的自动伞，雨季一来就断货。"),
    (3, "fan", "电风扇", 180, 14, 30, 120, STD_BANDS, "落地扇台扇，三伏天供不应求。"),
    (3, "ricecooker", "电饭煲", 240, 14, 30, 100, STD_BANDS, "插上电就能煮饭，厨房里的新宠。"),
    (3, "vcd", "影碟机", 850, 10, 20, 60, TECH_BANDS, "放碟看电影唱卡拉，客厅的新中心。"),
    (3, "tv", "彩色电视机", 2800, 7, 10, 40, STD_BANDS, "二十五寸的大彩电，全家人的骄傲。"),
    (3, "fridge", "双门冰箱", 3200, 6, 8, 30, STD_BANDS, "上下两扇门，夏天冰镇西瓜的好去处。"),
    (3, "aircon", "空调", 4500, 5, 6, 25, STD_BANDS, "挂在窗外嗡嗡响，屋里凉快得像秋天。"),
    (4, "shirt", "的确良衬衫", 35, 30, 100, 400, STD_BANDS, "挺括不皱，上班下乡都穿得出去。"),
    (4, "jeans", "牛仔裤", 95, 25, 80, 300, STD_BANDS, "年轻人的标配，越洗越有味道。"),
    (4, "sneakers", "运动鞋", 160, 22, 60, 200, STD_BANDS, "白底气垫鞋，跑步打球都带劲。"),
    (4, "sweater", "羊毛衫", 230, 18, 50, 150, STD_BANDS, "纯羊毛的开衫，北方冬天离不了。"),
    (4, "jacket", "皮夹克", 480, 12, 30, 100, STD_BANDS, "黑亮的真皮夹克，穿上就是大哥。"),
    (4, "qipao", "真丝旗袍", 650, 10, 20, 60, STD_BANDS, "手工盘扣的真丝旗袍，一件一个样。"),
    (5, "coins", "古钱币", 180, 8, 10, 40, ANTIQUE_BANDS, "一串锈迹斑斑的铜钱，真假全凭眼力。"),
    (5, "teapot", "紫砂壶", 2600, 5, 5, 20, ANTIQUE_BANDS, "老师傅手制的紫砂壶，养得越久越润。"),
    (5, "jade", "和田玉镯", 7800, 4, 3, 12, ANTIQUE_BANDS, "温润如脂的玉镯，戴上就舍不得摘。"),
    (5, "vase", "青花瓷瓶", 16000, 3, 2, 8, ANTIQUE_BANDS, "釉色青翠的瓷瓶，据说出自官窑。"),
    (5, "painting", "古代字画", 32000, 2, 1, 5, ANTIQUE_BANDS, "泛黄的卷轴，落款模糊，行家争论不休。"),
    (5, "book", "宋版古籍", 60000, 1, 1, 3, ANTIQUE_BANDS, "一函残本古书，纸墨犹香，可遇不可求。"),
    (6, "bicycle", "二八自行车", 320, 12, 20, 80, STD_BANDS, "结实耐用的老式自行车，能驮一百斤货。"),
    (6, "moped", "助力车", 1800, 8, 10, 30, STD_BANDS, "脚踏加小马达，上坡不费劲。"),
    (6, "motorbike", "摩托车", 5800, 6, 5, 20, STD_BANDS, "轰鸣的两轮摩托，县城里最神气的坐骑。"),
    (6, "van", "面包车", 42000, 3, 2, 8, STD_BANDS, "能拉人能拉货，个体户的第一辆车。"),
    (6, "truck", "小货车", 68000, 2, 2, 6, STD_BANDS, "一吨半的小货车，跑运输的吃饭家伙。"),
    (6, "sedan", "小轿车", 145000, 2, 1, 4, STD_BANDS, "锃亮的四门轿车，开出去倍有面子。"),
    (7, "courtyard", "县城小院", 90000, 2, 1, 4, HOUSE_BANDS, "带一口井的小院子，种花养鸡都成。"),
    (7, "apartment", "单位公寓", 180000, 2, 1, 3, HOUSE_BANDS, "单位分的两室一厅，如今也能买卖了。"),
    (7, "flat", "商品房", 320000, 1, 1, 3, HOUSE_BANDS, "新小区的三居室，有电梯有物业。"),
    (7, "shopfront", "临街商铺", 560000, 1, 1, 2, HOUSE_BANDS, "人来人往的临街铺面，租金就是印钞机。"),
    (7, "villa", "海景别墅", 1200000, 1, 1, 2, HOUSE_BANDS, "推窗见海的独栋别墅，有钱也未必买得到。"),
]

# Ids 1 to 8 name the journey animation; 1 to 5 are everyday means available from the start, 6 to 8 come
# with items whose UnLockTransport codes (6, 7, 8) combine without clashing.
TRANSPORTS = [
    (1, "自行车", True, 6, 5),
    (2, "摩托车", True, 5, 25),
    (3, "长途客车", True, 4, 60),
    (4, "火车", True, 3, 150),
    (5, "飞机", True, 2, 800),
    (6, "环卫专线车", False, 2, 1000),
    (7, "私家轿车", False, 1, 2500),
    (8, "赛车", False, 1, 4000),
]


def area_configs():
    rows = []
    for i, a in enumerate(AREAS):
        row = {"Id": i + 1, "Type": a["type"], "SpecialGoods": a["special"],
               "Describe": a["describe"], "Describe2": a["describe2"]}
        for k, key in enumerate(CATEGORY_KEYS):
            rate = a["rates"][k]
            row[f"{key}_PriceFluctuationRate"] = rate
            row[f"{key}_Reddegree"] = int(rate * HEAT_SCALE[k] / 25)
        names = ["Food", "Business", "Industy", "Cultural", "Network"]
        for k, n in enumerate(names):
            row[f"{n}_ProjectReflashRate"] = a["projects"][k]
        row["Electronics_ProjectReflashRate"] = 100 - sum(a["projects"])
        rows.append(row)
    return rows


def area_dis_configs():
    return [{"Type": i, "DistanceList": list(d)} for i, d in enumerate(DISTANCES)]


def goods_configs():
    rows = []
    for i, (cat, pic, name, price, heat, lo, hi, bands, desc) in enumerate(GOODS):
        rows.append({"Id": i, "Type": cat, "Name": name, "Price": price,
                     "SpritePath": f"images/goods/{pic}.svg",
                     "PriceFluctuationRates": [{"Min": a, "MaX": b} for a, b in bands],
                     "Reddegree": heat, "MinNum": lo, "MaxNum": hi, "Describe": desc})
    return rows


def transport_configs():
    return [{"Id": i, "Name": n, "Unlock": u, "CostDay": d, "CostCash": c} for i, n, u, d, c in TRANSPORTS]
