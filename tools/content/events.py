"""News events (daily, personal, dated), trigger events met at the places, and rumors."""

# ResultType
PRICE, HEAT, FREE, LOSS, CO, CLEAR, PTIME, PEARN, RES, ITEM, LOSEITEM, GOODWILL, SLOW, SAND, FAME, CASH = range(16)
# Areas and the all-values of goods and project types
E, S, N, M, NW, NE, SW, ALL = range(8)
FOOD, ELEC, DAILYUSE, HA, CLOTH, ANTIQUE, TRANS, HOUSE, ALLGOODS = range(9)
P_FOOD, P_BIZ, P_IND, P_CUL, P_NET, P_ELEC, ALLPROJ = range(7)


# A FreeGoods result gives ResultNum units of a random goods of the category in ResultId (ALLGOODS: any):
# the category is the one its text promises, so that a box of hometown produce is food, not a villa.
def R(t, rid=0, num=0):
    return {"Type": t, "ResultId": rid, "ResultNum": num}


# (name, areas, months in effect, newspaper text, results)
DAILY = [
    ("华中粮食丰收", [M], 1, "华中粮食连年丰收，粮站库存充足，收购价下调，粮油副食便宜了不少。", [R(PRICE, FOOD, -15)]),
    ("西南茶园虫害", [SW], 2, "西南的茶园闹了虫害，茶叶减产，茶叶腊味等土特产价格走高。", [R(PRICE, FOOD, 15)]),
    ("华南电子展销会", [S], 1, "华南电子展销会开幕，各路厂家降价抢客，展馆里人山人海。", [R(PRICE, ELEC, -12), R(HEAT, ELEC, 5)]),
    ("北方皮衣热", [N, NE], 2, "北方流行起皮夹克和羊毛衫，商店里的货卖到断档。", [R(PRICE, CLOTH, 15), R(HEAT, CLOTH, 8)]),
    ("南方新房交付", [E, S, M], 1, "南方几个新建小区集中交房，住户们忙着添置电器，电风扇和空调供不应求。", [R(PRICE, HA, 12), R(HEAT, HA, 4)]),
    ("古玩市场打假", [N, NW], 1, "古玩市场开展打假行动，行情一度低迷，行家趁机捡漏。", [R(PRICE, ANTIQUE, -15)]),
    ("民间收藏热", [E, S], 2, "民间收藏热兴起，报上接连登出老物件卖出高价的消息，古玩身价倍增。", [R(PRICE, ANTIQUE, 12), R(HEAT, ANTIQUE, 1)]),
    ("车辆厂促销", [NE, N], 1, "东北车辆厂推出促销，面包车、小货车纷纷降价。", [R(PRICE, TRANS, -10)]),
    ("山区公路通车", [SW, NW], 2, "西部山区新公路通车，跑运输的人多了，车辆需求大增。", [R(HEAT, TRANS, 2), R(PRICE, TRANS, 8)]),
    ("华东楼市升温", [E], 2, "华东新楼盘开盘即售罄，房价节节攀升。", [R(PRICE, HOUSE, 10)]),
    ("华南楼市降温", [S], 1, "华南部分楼盘降价促销，买房人持币观望。", [R(PRICE, HOUSE, -8)]),
    ("商场周年庆", [ALL], 1, "各大商场举办周年庆，日用百货热销。", [R(HEAT, DAILYUSE, 8)]),
    ("日化价格战", [M, E], 1, "几家日化厂打起价格战，洗发水、香皂大降价。", [R(PRICE, DAILYUSE, -12)]),
    ("国际服装节", [E], 1, "华东国际服装节开幕，服装批发商云集，布料成衣价格走低。", [R(PRICE, CLOTH, -10), R(HEAT, CLOTH, 5)]),
    ("假冒家电曝光", [ALL], 1, "报纸曝光一批假冒伪劣家电，消费者纷纷持币观望。", [R(HEAT, HA, -4)]),
    ("电子元件涨价", [S, E], 2, "海外电子元件涨价，电子产品出厂价跟着上调。", [R(PRICE, ELEC, 8)]),
    ("股市大涨", [ALL], 1, "股市连日大涨，证券营业部里挤满了新股民。", [R(CO, ALLPROJ, 4)]),
    ("股市调整", [ALL], 1, "股市高位回落，不少新股民叫苦不迭。", [R(CO, ALLPROJ, -5)]),
    ("工程项目上马", [NE, N, M], 2, "一批大型工程上马，工业企业订单饱满。", [R(CO, P_IND, 5), R(PEARN, P_IND, 10)]),
    ("电脑热", [E, N], 2, "大学生里兴起学电脑的热潮，电脑培训班一座难求，网络公司跟着受到追捧。", [R(CO, P_NET, 6)]),
    ("食品安全大检查", [ALL], 1, "全国开展食品安全大检查，食品企业停业整改。", [R(CO, P_FOOD, -4), R(PTIME, P_FOOD, 10)]),
    ("新片接连上映", [N], 2, "几部新片接连上映，电影院场场爆满，文化市场一片繁荣。", [R(PEARN, P_CUL, 12), R(CO, P_CUL, 4)]),
    ("新商业街开张", [E, S], 1, "新商业街开张，客流如潮，商户们笑逐颜开。", [R(PEARN, P_BIZ, 10)]),
    ("电子产品出口大增", [S], 2, "电子产品出口大增，电子企业开足马力生产。", [R(CO, P_ELEC, 5)]),
    ("暴雨冲毁道路", [S, SW], 1, "连日暴雨冲毁道路，运输中断，仓库里的货物受了潮。", [R(LOSS, 0, -15), R(SLOW)]),
    ("铁路大提速", [ALL], 1, "铁路大提速，货运畅通无阻，各地工程进度加快。", [R(PTIME, ALLPROJ, -5)]),
    ("节能家电推广", [N, M], 1, "节能家电推广活动开展，冰箱彩电销量上升。", [R(HEAT, HA, 4)]),
    ("食品节开幕", [ALL], 1, "各地食品节开幕，礼盒和副食品走俏。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 8)]),
    ("游戏机风靡校园", [ALL], 1, "随身听和掌上游戏机在校园里风靡，成了学生们的心头好。", [R(HEAT, ELEC, 4)]),
    ("新款服饰上市", [E, S, M], 1, "一批新款服饰上市，服饰销售回暖。", [R(HEAT, CLOTH, 5)]),
    ("乡镇企业遍地开花", [M, SW], 2, "乡镇企业遍地开花，各行各业的项目都有钱赚。", [R(PEARN, ALLPROJ, 6)]),
    ("银行收紧贷款", [ALL], 1, "银行收紧贷款，各地项目资金吃紧，工期拖延。", [R(PTIME, ALLPROJ, 6)]),
    ("整顿市场秩序", [ALL], 1, "有关部门整顿市场秩序，各类项目的隐患被一一排除。", [R(CLEAR)]),
    ("西部旅游热", [NW, SW], 1, "西部旅游热兴起，游客带旺了土特产和古玩生意。", [R(HEAT, FOOD, 6), R(HEAT, ANTIQUE, 1)]),
    ("沿海养殖丰收", [E, S], 1, "沿海水产养殖丰收，海鲜大量上市，副食价格回落。", [R(PRICE, FOOD, -8)]),
    ("煤价上涨", [NE, N], 2, "煤价上涨，重工业企业成本大增。", [R(CO, P_IND, -4)]),
    ("外资百货进驻", [E, N], 2, "外资百货进驻大城市，本地百货压力倍增，日用品跟着降价。", [R(CO, P_BIZ, -4), R(PRICE, DAILYUSE, -5)]),
    ("电脑走进家庭", [ALL], 2, "电脑开始走进普通家庭，电子产品越来越好卖。", [R(HEAT, ELEC, 3), R(CO, P_ELEC, 3)]),
    ("摩托车限行", [E, S], 1, "几座大城市出台摩托车限行政策，车辆生意受到冲击。", [R(HEAT, TRANS, -2), R(PRICE, TRANS, -8)]),
    ("古城申遗", [NW], 2, "西北古城申报世界遗产，文化旅游升温。", [R(PEARN, P_CUL, 10), R(PRICE, ANTIQUE, 8)]),
    ("打工潮", [M, SW], 1, "外出务工的人们往家里捎回城里的新鲜玩意儿，乡亲们也赶起了时髦。", [R(HEAT, ELEC, 3), R(HEAT, CLOTH, 4)]),
    ("物价指数回落", [ALL], 1, "统计部门公布物价指数回落，各类货物价格略有下降。", [R(PRICE, ALLGOODS, -5)]),
    ("抢购风", [ALL], 1, "市场上传出物价要涨的消息，居民们排队抢购日用品。", [R(HEAT, DAILYUSE, 10), R(PRICE, DAILYUSE, 8)]),
    ("展销会大派赠品", [ALL], 1, "展销会上厂家大派赠品，你也分到了一些日用百货。", [R(FREE, DAILYUSE, 30)]),
    ("仓库闹鼠患", [ALL], 1, "多地仓库闹鼠患，储存的货物遭了殃。", [R(LOSS, 0, -10)]),
    ("商会联谊会", [ALL], 1, "本地商会举办联谊会，朋友们都来捧场，大家的交情更深了。", [R(GOODWILL, 0, 3)]),
]

# (name, probability within its pool, text, results); positive events may happen again, negative ones are
# noted as done
POSITIVE = [
    ("拾金不昧", 10, "你捡到一个钱包交还失主，失主送来谢礼，还在报上登了感谢信。", [R(CASH, 0, 800), R(FAME, 0, 3)]),
    ("亲戚送货", 7, "远房亲戚从老家捎来一批土特产，说是让你拿去卖。", [R(FREE, FOOD, 10)]),
    ("报纸采访", 7, "本地报纸采访了你，标题是《一个年轻人的生意经》。", [R(FAME, 0, 10)]),
    ("彩票中奖", 3, "你随手买的一张彩票中了奖！", [R(CASH, 0, 5000)]),
    ("老同学帮忙", 7, "多年不见的老同学给你介绍了一笔生意。", [R(CASH, 0, 2000)]),
    ("帮助邻居", 8, "你帮邻居修好了漏雨的屋顶，街坊们都夸你热心。", [R(GOODWILL, 0, 5), R(FAME, 0, 2)]),
    ("旧货摊淘宝", 5, "你在旧货摊上淘到一套功夫茶具，摊主只要了个茶钱。", [R(ITEM, 448)]),
    ("夜校学习", 5, "你报名参加了夜校，学到了不少与人打交道的技巧。", [R(RES, 7025)]),
    ("晨练", 8, "你坚持每天晨跑，精神头越来越足。", [R(FAME, 0, 2), R(GOODWILL, 0, 2)]),
    ("诚信商户", 7, "你被评为“诚信经营户”，奖状挂在了墙上。", [R(FAME, 0, 8)]),
    ("家乡特产", 7, "朋友寄来一箱家乡特产，多得吃不完，正好拿去卖。", [R(FREE, FOOD, 8)]),
    ("饭局讲座", 4, "你旁听了一堂讲饭局礼仪的讲座，茅塞顿开。", [R(RES, 7029)]),
    ("资助学生", 6, "你资助了几个山区的贫困学生，报纸上专门报道了这件事。", [R(FAME, 0, 12), R(CASH, 0, -1000)]),
    ("朋友聚会", 7, "几个老朋友聚在一起，推杯换盏，感情更深了。", [R(GOODWILL, 0, 4)]),
    ("沙漏之梦", 5, "你梦见自己站在一座巨大的沙漏前，沙子一粒粒往下落……醒来时若有所思。", [R(SAND, 0, 0), R(FAME, 0, 1)]),
    ("庙会求符", 4, "你逛庙会时求了一道平安符，心里踏实多了。", [R(ITEM, 427)]),
]

NEGATIVE = [
    ("生病住院", 8, "你发了一场高烧，住了几天院，花了不少医药费。", [R(CASH, 0, -1500)]),
    ("小偷光顾", 8, "仓库夜里遭了小偷，少了一批货。", [R(LOSS, 0, -20)]),
    ("买到假货", 6, "你进的一批货里掺了假，只好忍痛处理掉。", [R(LOSS, 0, -30)]),
    ("丢三落四", 6, "你一时大意，把随身的一件宝贝弄丢了。", [R(LOSEITEM)]),
    ("车坏了", 8, "你常坐的车在半路抛锚，下次出门怕是要多耽搁些日子。", [R(SLOW)]),
    ("得罪朋友", 7, "你在酒桌上说错了话，朋友们心里都有些不痛快。", [R(GOODWILL, 0, -5)]),
    ("被人诬告", 6, "有人写信诬告你偷税漏税，虽然查清了，名声还是受了影响。", [R(FAME, 0, -8)]),
    ("交通罚款", 8, "你雇的货车超载被交警拦下，罚了一笔款。", [R(CASH, 0, -500)]),
    ("合作方违约", 7, "一家合作方违约，你手上的项目都被拖慢了。", [R(PTIME, ALLPROJ, 10)]),
    ("家里漏水", 6, "楼上漏水淹了你的屋子，修房子又泡坏了一些货。", [R(CASH, 0, -1000), R(LOSS, 0, -10)]),
    ("上当受骗", 5, "一个自称港商的人骗走了你一笔定金。", [R(CASH, 0, -3000)]),
    ("失眠", 7, "你连着几晚失眠，白天谈生意无精打采。", [R(FAME, 0, -2)]),
    ("亲戚借钱", 6, "远房亲戚上门借钱，你不好意思拒绝。", [R(CASH, 0, -2000), R(GOODWILL, 0, 2)]),
    ("流言蜚语", 6, "街头巷尾传着关于你的流言蜚语。", [R(FAME, 0, -5), R(GOODWILL, 0, -3)]),
    ("仓库进水", 6, "一场大雨灌进了仓库，泡坏了不少货。", [R(LOSS, 0, -25)]),
]

# (year, month, name, areas, months in effect, text, results). A dated newspaper comes out on the last day
# of its month and its effects run in the month after, so a festival's paper is dated the month before the
# festival: the Spring Festival of every lunar year a run (with its extra years) can reach, the mid-autumn
# festival in the month before its full moon, and National Day in September.
DATED = [
    (1997, 1, "丁丑年春节", [ALL], 1, "丁丑年春节临近，家家户户忙着办年货，副食品供不应求。", [R(HEAT, FOOD, 10), R(PRICE, FOOD, 8)]),
    (1997, 7, "香港回归", [S], 2, "七月一日，香港回归祖国，举国欢庆！华南与香港的商贸往来更加红火。", [R(FAME, 0, 5), R(HEAT, ALLGOODS, 5), R(CO, P_BIZ, 3)]),
    (1997, 8, "丁丑年中秋", [ALL], 1, "中秋将至，副食店的柜台摆满了月饼礼盒，各单位忙着给职工发月饼。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 5)]),
    (1997, 9, "欢度国庆", [ALL], 1, "国庆节临近，商场门口挂出“欢度国庆”的横幅，节前采购的人络绎不绝。", [R(HEAT, ALLGOODS, 3)]),
    (1997, 10, "亚洲金融风暴", [ALL], 3, "东南亚爆发金融风暴，波及香港股市，出口订单锐减，股价纷纷下挫。", [R(CO, ALLPROJ, -8), R(PRICE, ELEC, -10)]),
    (1997, 12, "戊寅年春节", [ALL], 1, "戊寅年春节临近，返乡的人们大包小包地置办年货。", [R(HEAT, FOOD, 10), R(HEAT, CLOTH, 5)]),
    (1998, 8, "长江特大洪水", [E, M], 2, "长江流域遭遇特大洪水，军民奋力抗洪。灾区交通受阻，粮价上涨，仓库受淹。", [R(PRICE, FOOD, 20), R(SLOW), R(LOSS, 0, -15)]),
    (1998, 9, "中秋国庆", [ALL], 1, "抗洪取得胜利，中秋和国庆接踵而至，月饼节礼卖得红火，商场里张灯结彩。", [R(HEAT, FOOD, 8), R(HEAT, ALLGOODS, 3)]),
    (1998, 12, "住房制度改革", [ALL], 6, "福利分房即将成为历史，住房商品化改革全面推开，买房的人多了起来。", [R(PRICE, HOUSE, 10), R(HEAT, HOUSE, 1)]),
    (1999, 1, "己卯年春节", [ALL], 1, "己卯年春节临近，春运的火车站人山人海，返乡的人们扛着大包小包，年货和新衣裳卖得红火。", [R(HEAT, FOOD, 10), R(HEAT, CLOTH, 5)]),
    (1999, 5, "网络热潮", [ALL], 6, "上网成了最时髦的事，网络公司如雨后春笋般冒了出来。", [R(CO, P_NET, 8), R(PEARN, P_NET, 10)]),
    (1999, 8, "己卯年中秋", [ALL], 1, "中秋将至，月饼礼盒越做越讲究，有的铁盒里还配上了洋酒和茶叶。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 6)]),
    (1999, 9, "国庆五十周年", [ALL], 1, "国庆五十周年前夕，首都将举行盛大阅兵，头一回的国庆七天长假就要到了，商场备足了货。", [R(FAME, 0, 5), R(HEAT, ALLGOODS, 5)]),
    (1999, 12, "澳门回归", [S], 2, "十二月二十日，澳门回归祖国，华南沿海一片欢腾。", [R(FAME, 0, 5), R(HEAT, ALLGOODS, 4), R(CO, P_CUL, 4)]),
    (2000, 1, "千禧年", [ALL], 2, "千禧年到来，人们担心的“千年虫”虚惊一场，电脑照常运转。转眼庚辰年春节临近，龙年挂历和年货卖得格外火。", [R(HEAT, ELEC, 5), R(CO, P_ELEC, 3), R(HEAT, FOOD, 8)]),
    (2000, 4, "网络泡沫破裂", [ALL], 4, "海外科技股暴跌，网络概念股应声腰斩，不少网站关门大吉。", [R(CO, P_NET, -15), R(PEARN, P_NET, -20)]),
    (2000, 8, "庚辰年中秋", [ALL], 1, "中秋将至，街头的月饼摊一个挨一个，有人提着月饼走亲访友，也有人忙着倒卖月饼票。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 5)]),
    (2000, 9, "国庆黄金周", [ALL], 1, "国庆黄金周就要到了，旅行社的报名处排起长队，商场纷纷打出节日促销的招牌。", [R(HEAT, ALLGOODS, 3), R(HEAT, HA, 3)]),
    (2000, 10, "西部大开发", [NW, SW], 12, "西部大开发战略启动，基础建设热火朝天，西部的地价和工业项目一路看涨。", [R(PEARN, P_IND, 15), R(PRICE, HOUSE, 10), R(CO, P_IND, 4)]),
    (2000, 12, "辛巳年春节", [ALL], 1, "辛巳年春节临近，单位里分年货，商场里挤满了置办年货的人。", [R(HEAT, FOOD, 10), R(PRICE, FOOD, 6)]),
    (2001, 7, "申奥成功", [N], 6, "申办奥运会成功的消息传来，全国沸腾！华北的房价和文化产业迎来热潮。", [R(PRICE, HOUSE, 12), R(FAME, 0, 5), R(CO, P_CUL, 5)]),
    (2001, 9, "中秋国庆同日", [ALL], 1, "今年的中秋恰好落在国庆这一天，双节连着黄金周，月饼、烟酒和电器都卖得格外火。", [R(HEAT, FOOD, 8), R(HEAT, HA, 3), R(HEAT, ALLGOODS, 2)]),
    (2001, 12, "加入世贸组织", [ALL], 6, "中国正式加入世界贸易组织，国门进一步打开，进口电子货价格下降，外贸企业迎来机遇。", [R(PRICE, ELEC, -10), R(PRICE, HA, -5), R(CO, P_BIZ, 5)]),
    (2002, 1, "壬午年春节", [ALL], 1, "壬午年春节临近，写着“马到成功”的红对联贴满了大街小巷，年货市场热闹非凡。", [R(HEAT, FOOD, 10), R(HEAT, CLOTH, 5)]),
    (2002, 6, "国足踏上世界杯", [ALL], 1, "国家足球队首次踏上世界杯赛场，彩电和啤酒卖疯了。", [R(HEAT, HA, 5), R(HEAT, FOOD, 6)]),
    (2002, 8, "壬午年中秋", [ALL], 1, "中秋将至，超市门口搭起了月饼专柜，广式、苏式、冰皮月饼摆了一长排。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 5)]),
    (2002, 9, "国庆长假", [ALL], 1, "国庆长假就要到了，不少人家趁着假期买彩电、换冰箱，家电卖场人头攒动。", [R(HEAT, HA, 4), R(HEAT, ALLGOODS, 2)]),
    (2003, 1, "癸未年春节", [ALL], 1, "癸未年春节就在眼前，超市里的年货堆成了小山，发短信拜年成了新时尚。", [R(HEAT, FOOD, 10), R(HEAT, ELEC, 3)]),
    (2003, 4, "春夏疫情", [ALL], 3, "一场突如其来的疫情蔓延开来，口罩、消毒水被抢购一空，人们尽量减少出行，不少项目被迫停工。", [R(PRICE, DAILYUSE, 20), R(HEAT, DAILYUSE, 15), R(SLOW), R(PTIME, ALLPROJ, 15)]),
    (2003, 8, "癸未年中秋", [ALL], 1, "中秋将至，熬过了上半年的疫情，人们走亲访友的兴致格外高，月饼礼盒供不应求。", [R(HEAT, FOOD, 9), R(PRICE, FOOD, 6)]),
    (2003, 9, "国庆出游热", [ALL], 1, "国庆黄金周就要到了，憋了大半年的人们纷纷计划出游，车票机票早早售罄。", [R(HEAT, ALLGOODS, 3), R(HEAT, TRANS, 1)]),
    (2003, 10, "载人航天", [ALL], 3, "我国首次载人航天飞行圆满成功，举国振奋，电子科技企业备受追捧。", [R(FAME, 0, 5), R(CO, P_ELEC, 5)]),
    (2003, 12, "甲申年春节", [ALL], 1, "甲申年春节临近，返乡的民工挤满了火车站，年货和新衣裳卖得红火。", [R(HEAT, FOOD, 10), R(HEAT, CLOTH, 5)]),
    (2004, 3, "楼市火热", [E, S, N], 6, "各大城市房价一路上涨，买房成了全民话题。", [R(PRICE, HOUSE, 15)]),
    (2004, 8, "奥运夺金", [ALL], 2, "奥运赛场上健儿们摘金夺银，运动鞋服热销；中秋将至，月饼礼盒也摆上了柜台。", [R(HEAT, CLOTH, 8), R(HEAT, FOOD, 6)]),
    (2004, 9, "国庆大促", [ALL], 1, "国庆长假就要到了，各大商场打出“买一百送五十”的招牌，电器和服装卖得最火。", [R(HEAT, HA, 3), R(HEAT, CLOTH, 4)]),
    (2005, 1, "乙酉年春节", [ALL], 1, "乙酉年春节临近，城里人时兴去饭店吃年夜饭，年货礼盒供不应求。", [R(HEAT, FOOD, 10), R(PRICE, FOOD, 6)]),
    (2005, 7, "汇率改革", [ALL], 3, "人民币汇率形成机制改革，外贸企业面临新的考验。", [R(CO, P_BIZ, -4), R(PRICE, ELEC, -5)]),
    (2005, 8, "乙酉年中秋", [ALL], 1, "中秋将至，天价月饼又上了报纸，普通人家还是买几块五仁、豆沙的实在。", [R(HEAT, FOOD, 8), R(PRICE, FOOD, 5)]),
    (2005, 9, "国庆旅游潮", [ALL], 1, "国庆黄金周就要到了，景区门票和旅馆都涨了价，商场的节日促销也早早开场。", [R(HEAT, ALLGOODS, 3)]),
    (2005, 10, "选秀热", [ALL], 3, "一档歌唱选秀节目风靡全国，唱片和演出市场火爆。", [R(CO, P_CUL, 6), R(PEARN, P_CUL, 8)]),
    (2005, 12, "丙戌年春节", [ALL], 1, "丙戌年春节临近，家家户户办年货，商场的年货大街一直开到深夜。", [R(HEAT, FOOD, 10), R(HEAT, CLOTH, 5)]),
    (2006, 1, "农业税取消", [M, SW, NW], 6, "延续了两千多年的农业税正式取消，农村购买力大增，电器和车辆下乡热销。", [R(HEAT, HA, 4), R(HEAT, TRANS, 2)]),
    (2006, 7, "青藏铁路通车", [NW, SW], 6, "青藏铁路全线通车，雪域高原与内地紧紧相连，西部商贸更加活跃。", [R(PEARN, P_BIZ, 10), R(PRICE, TRANS, -10)]),
    (2006, 9, "中秋国庆双节", [ALL], 1, "今年中秋紧挨着国庆，双节连成一个长假，月饼、节礼和家电一起热卖。", [R(HEAT, FOOD, 8), R(HEAT, HA, 3)]),
    (2006, 12, "新年展望", [ALL], 1, "岁末年终，各地商场张灯结彩，人们对新的一年充满期待。", [R(HEAT, ALLGOODS, 3), R(FAME, 0, 3)]),
]

DAILY_FIRST_ID, PERSONAL_FIRST_ID, DATED_FIRST_ID = 1001, 2001, 3001


def event_configs():
    rows = []
    for k, (name, areas, dur, text, results) in enumerate(DAILY):
        rows.append({"Id": DAILY_FIRST_ID + k, "Name": name, "Type": 0, "AreaList": areas, "EventText": text,
                     "DurationTime": dur, "Probability": 0, "Results": results, "TrigerYear": 0,
                     "TrigerMonth": 0, "LoopTrigger": False})
    for k, (name, prob, text, results) in enumerate(POSITIVE + NEGATIVE):
        rows.append({"Id": PERSONAL_FIRST_ID + k, "Name": name, "Type": 1, "AreaList": [ALL], "EventText": text,
                     "DurationTime": 1, "Probability": prob, "Results": results, "TrigerYear": 0,
                     "TrigerMonth": 0, "LoopTrigger": k < len(POSITIVE)})
    for k, (year, month, name, areas, dur, text, results) in enumerate(DATED):
        rows.append({"Id": DATED_FIRST_ID + k, "Name": name, "Type": 2, "AreaList": areas, "EventText": text,
                     "DurationTime": dur, "Probability": 0, "Results": results, "TrigerYear": year,
                     "TrigerMonth": month, "LoopTrigger": False})
    return rows
