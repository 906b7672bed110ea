"""Trigger events met at the four places of an area, and the rumors about legend persons.

Filler events (no choice) come first: the game stops looking for a filler at the first event with a
choice. Their weights add up to 100 at every place, whatever the player's cash. The filler with id 20 is
the only one whose reward goes to a random friend: the game redraws it for a player without friends.
"""
from people import LEGENDS

COFFEE, OFFICE, RECRUIT, FAIR = 0, 1, 2, 3
PLACE_PICTURE = {COFFEE: "images/places/coffeehouse.svg", OFFICE: "images/places/office.svg",
                 RECRUIT: "images/places/recruitment.svg", FAIR: "images/places/fair.svg"}
E, S, N, M, NW, NE, SW, ALL = range(8)
# RewardType
FAME, CASH, SAND, PROJECT, SPECIAL, RESEARCH, ITEM, GOODS, STAFF, FRIEND, POWER, GOODWILL, RISK = range(13)
# TriggerType
T_PLACE, T_AREA, T_TIME, T_FAME, T_SOLD, T_ITEM, T_ITEMNUM, T_COMPANY, T_STAFF, T_LEGENDSTAFF, T_PROJECTS, \
    T_NEGATIVE, T_RISK, T_CASH = range(14)


def C(t, target=0, num=0, less=False):
    return {"Type": t, "TriggerTargetID": target, "TrigerNum": num, "IsLess": less}


def W(t, rid=0, num=0):
    return {"Type": t, "RewardId": rid, "RewardNum": num}


def place(p):
    return C(T_PLACE, p)


def area(a):
    return C(T_AREA, a)


def after(year):
    return C(T_TIME, 0, year, False)


def before(year):
    return C(T_TIME, 0, year, True)


# (id, place, extra conditions, weight, text, reward): the amount of a filler reward is its RewardId
# (for cash, 1 means a gain and anything else a loss; "x" in the text becomes the amount). A goods filler
# names in RewardNum the category of the goods its text promises (8: any).
FOOD_GOODS, DAILYUSE_GOODS = 0, 2
FILLERS = [
    (1, COFFEE, [], 20, "咖啡馆里几个老板在聊行情，你在一旁听了个大概，长了不少见识。", W(FAME, 2)),
    (2, COFFEE, [], 10, "邻桌的客人落下一份报纸，上面的好消息让你精神一振。", W(POWER, 1)),
    (3, COFFEE, [], 10, "一位白发老先生请你喝咖啡，说起了光阴的秘密。", W(SAND, 5)),
    (4, COFFEE, [], 10, "你在咖啡馆里谈成了一笔大单，赚了x元。", W(CASH, 1)),
    (5, COFFEE, [], 15, "老板送了你几样吃食，说是老主顾的心意。", W(GOODS, 10, FOOD_GOODS)),
    (6, COFFEE, [], 15, "你在角落里静静地坐了一下午，看着窗外人来人往。", W(FAME, 0)),
    (7, OFFICE, [], 25, "写字楼里人来人往，你递出去一沓名片。", W(FAME, 3)),
    (8, OFFICE, [], 10, "一位大客户打来电话追加了一批订单，你赚了x元。", W(CASH, 1)),
    (9, OFFICE, [], 10, "你把账目整理得井井有条，干劲十足。", W(POWER, 1)),
    (10, OFFICE, [], 10, "写字楼里电话响个不停，听说这阵子不少项目都出了状况……", W(RISK, 1)),
    (11, OFFICE, [], 10, "楼下的保安送你一件别人落下的东西。", W(ITEM, 449)),
    (12, OFFICE, [], 15, "同事们在讨论怎样安排时间，你也若有所悟。", W(SAND, 3)),
    (13, OFFICE, [], 20, "办公室里风平浪静，你处理完了手头的文件。", W(FAME, 1)),
    (14, RECRUIT, [], 25, "人才市场里挤满了求职的年轻人，不少人都记住了你的名字。", W(FAME, 3)),
    (15, RECRUIT, [], 15, "一位求职者送给你一些家乡的土特产。", W(GOODS, 6, FOOD_GOODS)),
    (16, RECRUIT, [], 10, "你替一家工厂招齐了一车间的工人，厂长付给你x元中介费。", W(CASH, 1)),
    (17, RECRUIT, [], 20, "招聘会上人声鼎沸，你挤了一天，什么也没捞着。", W(FAME, 0)),
    (18, RECRUIT, [], 15, "一位老工人跟你讲了许多厂里的往事，你听得入神。", W(SAND, 3)),
    (19, RECRUIT, [], 5, "你在人才市场捡到一张会员卡。", W(ITEM, 443)),
    (20, COFFEE, [], 20, "你在咖啡馆偶遇老朋友x，聊得十分开心。", W(GOODWILL, 5)),
    (21, RECRUIT, [], 10, "人才市场门口有人免费发汽水，你喝了一瓶，浑身是劲。", W(POWER, 1)),
    (22, FAIR, [], 20, "集市散场时，收摊的小贩把卖剩的日用杂货一股脑儿塞给了你。", W(GOODS, 40, DAILYUSE_GOODS)),
    (23, FAIR, [], 10, "你在集市上包下一排摊位转租出去，赚了x元。", W(CASH, 1)),
    (24, FAIR, [], 5, "一位摊主送了你一件小玩意儿。", W(ITEM, 412)),
    (25, FAIR, [], 25, "你在集市上看了一场杂技表演，心情大好。", W(POWER, 1)),
    (26, FAIR, [], 20, "集市上有人认出了你，围过来请你指点生意经。", W(FAME, 3)),
    # a pickpocket only bothers the well-off; the poor get a quiet stroll of the same weight instead
    (27, FAIR, [C(T_CASH, 0, 300000, False)], 10, "你在集市上被人用假货骗走一笔货款，损失了x元。", W(CASH, 0)),
    (28, FAIR, [C(T_CASH, 0, 300000, True)], 10, "你在集市上逛了一圈，什么也没买。", W(FAME, 0)),
    (29, FAIR, [], 10, "一个算命先生拉住你，说了一通时来运转的玄机。", W(SAND, 5)),
]


def choice(select, result, reward_text, rewards, refuse=""):
    return {"TriggerSelectText": select, "TriggerResultText": result, "RewardText": reward_text,
            "RefuseText": refuse, "Rewards": rewards}


DECLINED = "你婉拒了这个项目。"

# Legend persons: (legend id, place, conditions, text, first choice); the second choice befriends them.
LEGEND_EVENTS = {
    201: (OFFICE, [area(S), C(T_FAME, 0, 30)],
          "写字楼大堂里，一个操着南方口音的中年人正对着大哥大嚷嚷：“价格再降一成，我全要了！”",
          choice("谈合作", "他上下打量了你一番：“有个渠道项目，敢不敢一起做？”", "你们签下了合作协议。",
                 [W(SPECIAL, 2008)], DECLINED)),
    202: (FAIR, [area(E)],
          "夜市的服装摊前围满了人，摊主是个利落的女人，一边收钱一边给顾客挑尺码。",
          choice("帮她看摊", "你帮她忙活了一晚上，她塞给你一包衣服当谢礼。", "你得到了一批牛仔裤。",
                 [W(GOODS, 26, 30)])),
    203: (OFFICE, [area(NE), after(1997)],
          "一家老厂的厂长办公室里，一位头发花白的老人正对着改制方案发愁。",
          choice("投资老厂", "老人握着你的手：“厂子交给你，我放心。”", "你接手了老厂房改造计划。",
                 [W(SPECIAL, 2004)], DECLINED)),
    204: (FAIR, [area(NW)],
          "旧货集市的角落里，一位戴眼镜的老先生正拿着放大镜端详一只瓷碗。",
          choice("讨教眼力", "老先生指点你几句，又送你一枚旧印章。", "你得到了旧货市场老印章。",
                 [W(ITEM, 417)])),
    205: (OFFICE, [area(E), after(1998), before(2004)],
          "一间堆满电脑的民房里，几个年轻人正通宵写程序，墙上贴着“让每个人都能上网”。",
          choice("投资网站", "领头的年轻人眼睛一亮：“第一笔投资还差一点，你来得正好！”", "你成了中文门户网站的第一位投资人。",
                 [W(SPECIAL, 2003)], DECLINED)),
    206: (COFFEE, [area(N), C(T_FAME, 0, 60)],
          "咖啡馆里，一位短发女士正和编剧争论剧本，桌上摊满了分镜图。",
          choice("投资新戏", "她把剧本推到你面前：“这部戏，一定火。”", "你成了古装大戏的联合出品人。",
                 [W(SPECIAL, 2005)], DECLINED)),
    207: (COFFEE, [area(SW)],
          "山城的茶馆里飘着火锅香，一位胖胖的厨师正给客人讲他的独门秘方。",
          choice("尝尝手艺", "他乐呵呵地送你一大块自家熏的腊肉。", "你得到了一批腊肉。",
                 [W(GOODS, 3, 50)])),
    208: (FAIR, [area(M)],
          "码头边的集市上，一个壮汉正指挥十几辆货车装货，嗓门比汽笛还响。",
          choice("帮忙卸货", "你帮着卸了一车货，他见你能干，顺手把一单短途生意转给了你。", "你得到了三千元。",
                 [W(CASH, 0, 3000)])),
    209: (COFFEE, [area(E), before(2002)],
          "证券营业部对面的咖啡馆里，一位穿套装的女士正盯着报纸上的行情表。",
          choice("请教炒股", "她给你讲了半小时K线，你受益匪浅。", "你找到了新的研究方向。",
                 [W(RESEARCH, 7034)])),
    210: (OFFICE, [area(N), after(2000)],
          "研究所的实验室里灯火通明，一位年轻工程师正盯着显微镜下的芯片。",
          choice("投资研发", "他犹豫了一下：“这个项目要烧很多钱，你想清楚了？”", "你投资了新型显示屏研发。",
                 [W(SPECIAL, 2014)], DECLINED)),
    211: (OFFICE, [area(M)],
          "县城新开的超市办公室里，一位年轻的女老板正对着进货单核账。",
          choice("合伙开店", "她笑着说：“我正想把超市开到下一个县城。”", "你加入了县城超市连锁计划。",
                 [W(SPECIAL, 2002)], DECLINED)),
    212: (COFFEE, [area(S), C(T_CASH, 0, 500000)],
          "海边酒店的咖啡厅里，一位西装笔挺的男人正对着一张城市规划图指指点点。",
          choice("听他讲楼市", "他给你上了一堂房地产课，又把你引荐给了城里几位有头有脸的人物。", "你的名声提升了。",
                 [W(FAME, 0, 10)])),
    213: (FAIR, [area(SW)],
          "茶山脚下的集市上，一位清瘦的茶商正给路人斟茶，茶香飘出老远。",
          choice("买些新茶", "他挑了几斤最好的新茶，说什么也不肯收你的钱。", "你得到了一批高山茶叶。",
                 [W(GOODS, 5, 20)])),
    214: (OFFICE, [area(E), C(T_FAME, 0, 100)],
          "港口边的贸易公司里，一位晒得黝黑的老船长正在看航海图。",
          choice("入股船队", "老船长哈哈一笑：“年轻人有胆量，船队算你一份！”", "你入股了远洋贸易船队。",
                 [W(SPECIAL, 2009)], DECLINED)),
}

MEET = {
    201: ("结交此人", "你递上名片，他哈哈大笑：“交个朋友！”", "你结识了钟岳川。"),
    202: ("结交此人", "收摊后她请你吃了碗馄饨，你们聊到深夜。", "你结识了林晚秋。"),
    203: ("结交此人", "老人给你倒了一杯热茶，讲起了厂里的往事。", "你结识了韩铁衣。"),
    204: ("结交此人", "老先生推了推眼镜：“年轻人，有空来家里喝茶。”", "你结识了苏砚白。"),
    205: ("结交此人", "年轻人给你留了一个电子邮箱地址。", "你结识了程一帆。"),
    206: ("结交此人", "她递给你一张片场的通行证。", "你结识了闻笛。"),
    207: ("结交此人", "他非要留你吃顿火锅，辣得你满头大汗。", "你结识了叶知味。"),
    208: ("结交此人", "他拍着你的肩膀：“以后跑货找我！”", "你结识了贺长庚。"),
    209: ("结交此人", "她合上报纸，跟你交换了电话号码。", "你结识了秦望舒。"),
    210: ("结交此人", "他腼腆地笑笑，说以后有事可以来实验室找他。", "你结识了方寸心。"),
    211: ("结交此人", "她把你的名字记进了小本子。", "你结识了唐小满。"),
    212: ("结交此人", "他把规划图卷起来：“以后一起看地。”", "你结识了欧阳雪樵。"),
    213: ("结交此人", "他又给你斟满一杯：“茶逢知己千杯少。”", "你结识了陶清远。"),
    214: ("结交此人", "老船长送了你一枚贝壳：“海上相逢，就是缘分。”", "你结识了陆听涛。"),
}

# Other events with a choice: (id, place, conditions, picture or None, text, first choice, second choice)
OTHERS = [
    (121, FAIR, [], None, "旧书摊上有一本讲经营风险的旧书，摊主开价不高。",
     choice("买下这本书", "你如获至宝，连夜读完。", "你找到了新的研究方向。", [W(RESEARCH, 7011)]),
     choice("推荐给别人", "你把书推荐给了旁边一位正在找书的老师，老师连声道谢。", "你的名声略有提升。", [W(FAME, 0, 1)])),
    (122, OFFICE, [C(T_FAME, 0, 40)], None, "写字楼里一位教授在开讲座，讲的是怎样管理员工。",
     choice("认真听讲", "你记了满满一本笔记。", "你找到了新的研究方向。", [W(RESEARCH, 7021)]),
     choice("提前离场", "你溜出讲座去谈生意，顺手赚了一笔。", "你得到了两千元。", [W(CASH, 0, 2000)])),
    (123, COFFEE, [], None, "一位老人想卖掉祖传的铁算盘，说是给孙子凑学费。",
     choice("买下算盘", "老人千恩万谢，把算盘交到你手里。", "你得到了祖传铁算盘。", [W(ITEM, 401)]),
     choice("帮他找买主", "你帮老人找了个识货的买主，卖了个好价钱。老人说好人有好报。", "你得到了5时之砂。", [W(SAND, 0, 5)])),
    (124, RECRUIT, [], None, "几个刚毕业的年轻人围着你，说想跟着你干。",
     choice("收下一个", "你挑了个最机灵的，他当场就叫你老板。", "一位员工加入了你的公司。", [W(STAFF, 0, 1)]),
     choice("鼓励几句", "你勉励他们好好干，年轻人们很受鼓舞。", "你的名声提升了。", [W(FAME, 0, 3)])),
    (125, FAIR, [area(M)], None, "一位粮农急着处理一车新米，价钱压得很低。",
     choice("全部收下", "你把一车米都收了下来。", "你得到了一批大米。", [W(GOODS, 2, 100)]),
     choice("只买一点", "你只买了一点，粮农还是很感激。", "你的名声提升了。", [W(FAME, 0, 2)])),
    (126, OFFICE, [C(T_FAME, 0, 20)], None, "一位西装革履的商人找上门来，说手里有个商业项目想找人合伙。",
     choice("听听看", "他摊开计划书，讲得头头是道。", "你投资了这个项目。", [W(PROJECT, 0)], "你没有接这个项目。"),
     choice("请他走人", "你客气地把他送出了门，他逢人就说你待人周到。", "你的名声略有提升。", [W(FAME, 0, 1)])),
    (127, OFFICE, [area(S), C(T_FAME, 0, 50)], None, "经济特区的招商大会正在召开，会场里挤满了各地的客商。",
     choice("报名参加", "你在招商大会上签下了一份意向书。", "你参与了招商大会项目。", [W(SPECIAL, 2001)], DECLINED),
     choice("四处看看", "你在会场里转了一圈，认识了不少人。", "你的名声提升了。", [W(FAME, 0, 5)])),
    (128, COFFEE, [C(T_FAME, 0, 30)], None, "一位神秘的钟表匠坐到你对面，说他能把光阴装进沙漏里。",
     choice("买一个沙漏", "他递给你一只沉甸甸的沙漏，沙子闪着奇异的光。", "你得到了20时之砂。", [W(SAND, 0, 20)]),
     choice("卖他一块表", "你把手上的表卖给了他，他出价很大方。", "你得到了三千元。", [W(CASH, 0, 3000)])),
    (129, FAIR, [C(T_SOLD, 8, 500)], None, "一位外地客商在集市上打听你，说想长期收你的货。",
     choice("签长期合同", "你们签下了合同，他先付了一笔定金。", "你得到了一万元。", [W(CASH, 0, 10000)]),
     choice("再考虑考虑", "你没有急着答应，他对你更加敬重。", "你的名声提升了。", [W(FAME, 0, 5)])),
    (130, OFFICE, [C(T_FAME, 0, 100)], None, "电视台的记者扛着摄像机找上门，想给你做一期专访。",
     choice("接受采访", "节目播出后，全城都认识了你。", "你的名声大大提升。", [W(FAME, 0, 20)]),
     choice("低调为好", "你婉拒了采访，把时间留给了自己。", "你得到了10时之砂。", [W(SAND, 0, 10)])),
    (131, COFFEE, [C(T_ITEMNUM, 0, 5)], None, "咖啡馆里正在举办收藏爱好者的聚会，大家纷纷亮出自己的宝贝。",
     choice("交换藏品", "一位藏友用一枚古怪的硬币换走了你的故事。", "你得到了幸运硬币。", [W(ITEM, 453)]),
     choice("只看不换", "你的藏品让大家赞叹不已。", "你的名声提升了。", [W(FAME, 0, 10)])),
    (132, OFFICE, [C(T_COMPANY, 6, 1)], None, "你作为小股东参加了一家公司的股东大会，会后有人悄悄塞给你一份材料。",
     choice("收下材料", "那是一份手抄的股市内参。", "你得到了股市内参。", [W(ITEM, 441)]),
     choice("出借表决权", "一位大股东想借你手里的票，会后爽快地付了你一笔酬劳。", "你得到了两万元。", [W(CASH, 0, 20000)])),
    (133, RECRUIT, [C(T_STAFF, 0, 3)], None, "员工们在人才市场旁的食堂聚餐，说起了公司的福利。",
     choice("包下食堂", "你给员工们办了食堂饭票，大家干劲十足。", "你得到了职工食堂饭票。", [W(ITEM, 409)]),
     choice("发个红包", "你给每人发了个红包，大家都很高兴。", "你的名声提升了。", [W(FAME, 0, 8)])),
    (134, OFFICE, [C(T_LEGENDSTAFF, 0, 1)], None, "公司里来了传奇人物的消息传开了，各路人马纷纷登门拜访。",
     choice("广交朋友", "你来者不拒，结下了许多善缘。", "你找到了新的研究方向。", [W(RESEARCH, 7033)]),
     choice("闭门谢客", "你专心做事，名声反而更响了。", "你的名声大大提升。", [W(FAME, 0, 15)])),
    (135, OFFICE, [C(T_PROJECTS, 0, 5)], None, "一场项目经验交流会邀请你上台分享。",
     choice("上台分享", "你讲了自己踩过的坑，台下掌声雷动，有人送你一本危机公关的书。", "你找到了新的研究方向。", [W(RESEARCH, 7012)]),
     choice("台下取经", "你在台下认真听讲，散会时邻座的老前辈送你一道平安符：“做项目，求个平安。”", "你得到了平安符。", [W(ITEM, 427)])),
    (136, COFFEE, [C(T_RISK, 0, 25)], None, "一位风险顾问主动找上门，说你的项目风险太高了。",
     choice("听取建议", "他帮你梳理了项目，还送你一道平安符。", "你得到了平安符。", [W(ITEM, 427)]),
     choice("不以为然", "你笑着送走了他。", "你得到了5时之砂。", [W(SAND, 0, 5)])),
    (137, FAIR, [], None, "清晨的街道上，一位环卫师傅的三轮车翻了，垃圾撒了一地。",
     choice("帮他一把", "你帮他收拾干净，他把自己的草帽送给了你：“以后出远门，搭我们的专线车！”", "你得到了环卫工的草帽。", [W(ITEM, 444)]),
     choice("绕道而行", "你匆匆走开了，身后有人小声议论。", "你的名声略有下降。", [W(FAME, 0, -1)])),
    (138, OFFICE, [C(T_CASH, 0, 500000)], None, "汽车经销商请你去试驾新款轿车，说今天试驾的客人都能抽奖。",
     choice("试驾抽奖", "你抽中了头奖，经销商把一把崭新的轿车钥匙交到你手里。", "你得到了轿车钥匙。", [W(ITEM, 445)]),
     choice("只试不买", "你开着新车在城里兜了一圈，不少熟人都看见了。", "你的名声提升了。", [W(FAME, 0, 3)])),
    (139, FAIR, [C(T_FAME, 0, 300)], None, "赛车俱乐部在集市上搞表演，车手们邀请你这位名人上车体验。",
     choice("上车体验", "风驰电掣一圈下来，车手把头盔送给了你。", "你得到了赛车头盔。", [W(ITEM, 446)]),
     choice("在旁观看", "你在场边为车手们加油。", "你的名声提升了。", [W(FAME, 0, 10)])),
    (140, FAIR, [before(1999)], None, "下海经商的热潮席卷全国，集市上到处是摆摊的年轻人。",
     choice("跟着摆摊", "你支起摊子吆喝了一整季，攒下了一笔钱。", "你得到了五千元。", [W(CASH, 0, 5000)]),
     choice("批发一批货", "你从批发商手里拿了一批汽水。", "你得到了一批橘子汽水。", [W(GOODS, 0, 300)])),
    (141, COFFEE, [area(SW)], None, "一家老字号要转让招牌，老掌柜在茶馆里等买主。",
     choice("接下招牌", "老掌柜把擦得锃亮的木招牌交给了你。", "你得到了老字号招牌。", [W(ITEM, 420)]),
     choice("出钱帮忙", "你借给老掌柜一笔钱渡过难关，他执意还你双倍。", "你得到了八千元。", [W(CASH, 0, 8000)])),
    (142, RECRUIT, [], None, "一位下岗的老会计在人才市场里找工作，手里捧着一本旧账本。",
     choice("买下账本", "老会计说这本账本里藏着卖货的门道。", "你得到了百货公司老账本。", [W(ITEM, 404)]),
     choice("请他帮忙", "你介绍老会计去了一家熟人的公司，他又给你推荐了一位能干的年轻人。", "一位员工加入了你的公司。", [W(STAFF, 0, 1)])),
    (143, FAIR, [area(S)], None, "电子一条街的老摊主要回老家了，想把摊位牌转让出去。",
     choice("接下摊位牌", "摊主把摊位牌和进货渠道都交给了你。", "你得到了电子市场摊位牌。", [W(ITEM, 413)]),
     choice("买下存货", "你把他剩下的传呼机全包了。", "你得到了一批传呼机。", [W(GOODS, 9, 5)])),
    (144, FAIR, [area(E)], None, "一家布厂在集市上清仓甩卖，布料样本堆成了山。",
     choice("要样本册", "厂长把布料样本册送给了你。", "你得到了布料样本册。", [W(ITEM, 416)]),
     choice("买下衬衫", "你低价收了一批衬衫。", "你得到了一批的确良衬衫。", [W(GOODS, 25, 50)])),
    (145, OFFICE, [area(M)], None, "一家供销社正在改制，老主任想给你开一封介绍信。",
     choice("收下介绍信", "老主任盖上红章，郑重地交给了你。", "你得到了供销社介绍信。", [W(ITEM, 414)]),
     choice("买下库存", "你收下了供销社的一批库存，转手就赚了钱。", "你得到了六千元。", [W(CASH, 0, 6000)])),
    (146, OFFICE, [area(N)], None, "家电厂在写字楼里开推销会，会后有人塞给你一份内部价目表。",
     choice("收下价目表", "上面的出厂价让你眼前一亮。", "你得到了家电厂内部价目表。", [W(ITEM, 415)]),
     choice("要一批样品", "厂家想打开销路，送了你一批样品电风扇。", "你得到了一批电风扇。", [W(GOODS, 19, 10)])),
    (147, FAIR, [area(NE)], None, "集市上有个车行老板在甩卖旧车，身上挂着一大串钥匙。",
     choice("和他交朋友", "车行老板把一串钥匙送给你做纪念。", "你得到了车行钥匙串。", [W(ITEM, 408)]),
     choice("请他评估", "他给你写了一份详细的二手车评估表。", "你得到了二手车评估表。", [W(ITEM, 418)])),
    (148, COFFEE, [], None, "一位老中医在茶座里给人把脉，说你印堂发亮，但要防小人。",
     choice("请个玉佩", "老中医从怀里掏出一块玉佩送给你。", "你得到了护身玉佩。", [W(ITEM, 452)]),
     choice("请他喝杯茶", "你没把这话当真，只请老中医喝了杯茶，听他讲了一下午的养生之道。", "你得到了8时之砂。", [W(SAND, 0, 8)])),
    (149, FAIR, [area(SW)], None, "集市上正在举办厨艺比赛，评委请你上台品尝。",
     choice("当评委", "冠军厨师送了你一本手写菜谱。", "你得到了厨神菜谱。", [W(ITEM, 421)]),
     choice("给冠军颁奖", "你给冠军颁了奖，台下掌声一片。", "你的名声提升了。", [W(FAME, 0, 8)])),
    (150, OFFICE, [area(N)], None, "影视公司在写字楼里选角，导演看你气质不错，想请你客串。",
     choice("客串一回", "拍完戏，场记把场记板送给你留念。", "你得到了场记板。", [W(ITEM, 437)]),
     choice("看看剧本", "老编剧把手稿借给你，说不用还了。", "你得到了剧本手稿。", [W(ITEM, 424)])),
    (151, COFFEE, [after(1998)], None, "咖啡馆里新装了几台电脑，老板正教客人拨号上网。",
     choice("学上网", "老板送你一台旧的调制解调器。", "你得到了调制解调器。", [W(ITEM, 438)]),
     choice("装杀毒软件", "老板送你一张杀毒软件光盘。", "你得到了杀毒软件光盘。", [W(ITEM, 432)])),
    (152, FAIR, [area(NE)], None, "集市旁的工地上，老钳工正在修一台抛锚的吊车。",
     choice("帮他递工具", "老钳工把用了三十年的扳手送给了你。", "你得到了老师傅的扳手。", [W(ITEM, 423)]),
     choice("借顶安全帽", "工头送你一顶红色安全帽。", "你得到了红色安全帽。", [W(ITEM, 430)])),
    (153, FAIR, [area(S)], None, "一家电器维修铺要关门了，师傅在集市上处理工具。",
     choice("买电烙铁", "师傅把心爱的电烙铁卖给了你。", "你得到了电烙铁。", [W(ITEM, 426)]),
     choice("买万用表", "师傅把万用表卖给了你。", "你得到了万用表。", [W(ITEM, 439)])),
    (154, COFFEE, [area(NW)], None, "一个旅行团的导游在茶座里歇脚，说起了丝路上的见闻。",
     choice("换个指南针", "导游把一只老铜指南针送给了你。", "你得到了铜指南针。", [W(ITEM, 451)]),
     choice("要一本图册", "导游送你一本交通图册。", "你找到了新的研究方向。", [W(RESEARCH, 7015)])),
    (155, COFFEE, [], None, "隔壁正在办婚礼，新人请你这位客人一起热闹热闹。",
     choice("讨个彩头", "新娘送你一条红绳手链。", "你得到了红绳手链。", [W(ITEM, 447)]),
     choice("送上红包", "你随了一份礼，新人连声道谢。", "你的名声提升了。", [W(FAME, 0, 5)])),
    (156, OFFICE, [area(E)], None, "证券公司在写字楼里办股评讲座，座无虚席。",
     choice("听讲座", "你学到了看财报的门道。", "你找到了新的研究方向。", [W(RESEARCH, 7019)]),
     choice("开个户", "营业部送你一张大户室的账户卡。", "你得到了证券账户卡。", [W(ITEM, 442)])),
    (157, RECRUIT, [C(T_FAME, 0, 80)], None, "一位猎头在人才市场里找到你，说有一批好手可以推荐。",
     choice("学点门道", "猎头教了你不少用人的窍门。", "你找到了新的研究方向。", [W(RESEARCH, 7022)]),
     choice("请他推荐", "猎头给你推荐了两位能人。", "两位员工加入了你的公司。", [W(STAFF, 0, 2)])),
    (158, FAIR, [], None, "集市上新开了一家礼品店，开业大酬宾。",
     choice("办会员卡", "店主送你一张私房菜馆的会员卡。", "你得到了私房菜馆会员卡。", [W(ITEM, 450)]),
     choice("抽个奖", "你抽中了一套功夫茶具。", "你得到了功夫茶具。", [W(ITEM, 448)])),
    (159, OFFICE, [C(T_CASH, 0, 200000)], None, "房展会上，售楼小姐和中介都围着你转。",
     choice("收下名片", "那位中介说，城里急着出手的房子他都知道。", "你得到了房产中介名片。", [W(ITEM, 419)]),
     choice("要个沙盘", "售楼处把一个楼盘沙盘送给了你。", "你得到了售楼处沙盘。", [W(ITEM, 410)])),
    (160, OFFICE, [C(T_FAME, 0, 200)], None, "商会年会上，你被推举上台讲话。",
     choice("讲经营之道", "会长送你一块金字招牌。", "你得到了金字招牌。", [W(ITEM, 422)]),
     choice("讲守法经营", "台下一位官员送你一份营业执照副本的镜框。", "你得到了营业执照副本。", [W(ITEM, 429)])),
    (161, OFFICE, [], None, "卫生检查组来写字楼检查，你的公司被评为样板。",
     choice("领许可证", "检查组给你颁发了食品卫生许可证。", "你得到了食品卫生许可证。", [W(ITEM, 428)]),
     choice("领个奖品", "奖品是一只高压锅。", "你得到了高压锅。", [W(ITEM, 434)])),
    (162, OFFICE, [C(T_PROJECTS, 0, 2)], None, "项目赶工期，全公司上下都在加班。",
     choice("排好日程", "秘书送你一本日程本，一天当两天用。", "你得到了日程本。", [W(ITEM, 435)]),
     choice("加急出图", "设计院连夜赶出了一套图纸。", "你得到了加急图纸。", [W(ITEM, 436)])),
    (163, OFFICE, [area(N)], None, "审批大厅里排着长队，一位老办事员悄悄告诉你一个窍门。",
     choice("学盖章", "老办事员送你一张盖满红章的拓片。", "你得到了审批大红章。", [W(ITEM, 431)]),
     choice("买稳压器", "隔壁电器店的稳压器正在打折。", "你得到了稳压器。", [W(ITEM, 433)])),
    (164, FAIR, [area(M)], None, "批发市场的管理处在集市上发放通行证。",
     choice("领通行证", "你领到了一张批发市场通行证。", "你得到了批发市场通行证。", [W(ITEM, 411)]),
     choice("收旧粮票", "一位老人把一沓旧粮票卖给了你。", "你得到了一沓旧粮票。", [W(ITEM, 402)])),
    (165, COFFEE, [after(1998)], None, "一位当红明星在咖啡馆里躲记者，正好坐在你对面。",
     choice("要个签名", "明星在照片上签了名，冲你眨了眨眼。", "你得到了明星签名照。", [W(ITEM, 440)]),
     choice("帮他解围", "你帮他从后门溜了出去，这件事被传为佳话。", "你的名声提升了。", [W(FAME, 0, 10)])),
    (166, COFFEE, [], None, "一家老裁缝铺和一家维修铺同时要转让，两位老师傅在茶座里等你拿主意。",
     choice("帮裁缝", "老裁缝把量了一辈子身的软尺送给了你。", "你得到了裁缝的软尺。", [W(ITEM, 406)]),
     choice("帮修理工", "修理师傅把一本维修手册送给了你。", "你得到了电子维修手册。", [W(ITEM, 403)])),
    (167, OFFICE, [after(1999)], None, "一家研究所在写字楼里招商，想和企业合作搞研究。",
     choice("合作研究", "研究所给了你一份报告，讲的是凡事先往坏处想的道理。", "你找到了新的研究方向。", [W(RESEARCH, 7031)]),
     choice("学薪酬制度", "研究员给你讲了一套薪酬制度。", "你找到了新的研究方向。", [W(RESEARCH, 7037)])),
    (168, COFFEE, [C(T_FAME, 0, 60)], None, "几位老板约你在咖啡馆谈事，谈着谈着就聊起了人情世故。",
     choice("聊饭局", "你学到了饭局上的门道。", "你找到了新的研究方向。", [W(RESEARCH, 7030)]),
     choice("聊送礼", "你学到了送礼的学问。", "你找到了新的研究方向。", [W(RESEARCH, 7027)])),
    (169, RECRUIT, [], None, "人才市场里有人开了一堂礼仪课，听课的人排到了门外。",
     choice("去听课", "你学会了待人接物的礼节。", "你找到了新的研究方向。", [W(RESEARCH, 7023)]),
     choice("招个秘书", "你在门口招到了一位能干的秘书。", "一位员工加入了你的公司。", [W(STAFF, 0, 1)])),
    (170, OFFICE, [C(T_CASH, 0, 20000, True), before(2000)], None, "一位老客户看你生意不易，想帮你一把。",
     choice("接下订单", "老客户给了你一笔急单，你熬了几个通宵做完。", "你得到了三千元。", [W(CASH, 0, 3000)]),
     choice("请教经验", "老客户给你讲了许多生意经。", "你的名声提升了。", [W(FAME, 0, 5)])),
    (171, COFFEE, [], None, "老街坊们在茶座里聊天，说起了当年走街串巷吆喝的日子。",
     choice("学吆喝", "老街坊教了你几嗓子吆喝。", "你找到了新的研究方向。", [W(RESEARCH, 7036)]),
     choice("请大家喝汽水", "大家喝完汽水，把剩下的几箱都送给了你。", "你得到了一批橘子汽水。", [W(GOODS, 0, 200)])),
    (172, OFFICE, [area(E), before(2000)], None, "证券营业部门口排起了长队，人人都在抢着开户申购新股。",
     choice("排队开户", "你排了一夜的队，拿到了一张账户卡。", "你得到了证券账户卡。", [W(ITEM, 442)]),
     choice("转让名额", "你把排到的申购名额高价让给了一位大户。", "你得到了一万元。", [W(CASH, 0, 10000)])),
    (173, FAIR, [C(T_FAME, 0, 150)], None, "集市尽头有个卖沙漏的怪老头，他说你和他有缘。",
     choice("买下沙漏", "沙漏里的沙子闪闪发光，像是凝固的光阴。", "你得到了30时之砂。", [W(SAND, 0, 30)]),
     choice("换个算盘", "怪老头从摊子底下摸出一只铁算盘。", "你得到了祖传铁算盘。", [W(ITEM, 401)])),
    (174, OFFICE, [area(E), C(T_CASH, 0, 1500000)], None, "一家外贸公司想开通跨境物流专线，正在找合伙人。",
     choice("出资入伙", "你们在合同上签了字。", "你投资了跨境物流专线。", [W(SPECIAL, 2013)], DECLINED),
     choice("只做顾问", "你给他们出了几个主意，名声大振。", "你的名声提升了。", [W(FAME, 0, 10)])),
    (175, OFFICE, [area(NW), after(1999), C(T_CASH, 0, 2000000)], None, "西部能源开发项目正在招商，勘探队带回了好消息。",
     choice("投资能源", "你拿下了一块开发权。", "你投资了西部能源开发。", [W(SPECIAL, 2011)], DECLINED),
     choice("实地考察", "你跟着勘探队跑了一趟戈壁，大开眼界。", "你得到了10时之砂。", [W(SAND, 0, 10)])),
    (176, OFFICE, [area(N), after(2002), C(T_CASH, 0, 4000000)], None, "一家研究院的新型显示屏技术取得突破，正在寻找投资人。",
     choice("投资研发", "你成了这个项目的大股东。", "你投资了新型显示屏研发。", [W(SPECIAL, 2014)], DECLINED),
     choice("旁听发布会", "研究院的发言人给你讲了怎样应对记者的刁难问题。", "你找到了新的研究方向。", [W(RESEARCH, 7012)])),
    (177, OFFICE, [area(S), C(T_CASH, 0, 1000000)], None, "一家港资百货想在内地合营，正在物色合作伙伴。",
     choice("合营百货", "港商和你握手成交。", "你投资了港资百货合营。", [W(SPECIAL, 2007)], DECLINED),
     choice("牵线搭桥", "你帮他们介绍了别的伙伴，赚了一笔中介费。", "你得到了两万元。", [W(CASH, 0, 20000)])),
    (178, OFFICE, [area(NW), C(T_CASH, 0, 300000)], None, "高原牧场的场长来城里找乳品厂合作。",
     choice("合作办厂", "场长高兴地说，明年的奶都归你了。", "你投资了高原牧场乳业合作。", [W(SPECIAL, 2006)], DECLINED),
     choice("帮忙推销", "你帮牧场找了几条销路，场长把食堂多订的方便面送给你当谢礼。", "你得到了一批方便面。", [W(GOODS, 1, 200)])),
    (179, FAIR, [area(E), C(T_CASH, 0, 200000)], None, "集市旁的拍卖行正在筹办一场古玩艺术品拍卖会。",
     choice("联合主办", "拍卖行请你做联合主办方。", "你投资了古玩艺术品拍卖会。", [W(SPECIAL, 2010)], DECLINED),
     choice("去捧个场", "拍卖会散场时，拍卖师把用了多年的放大镜送给了你。", "你得到了鉴宝放大镜。", [W(ITEM, 407)])),
    (180, OFFICE, [area(SW), C(T_CASH, 0, 1000000)], None, "一家老牌酒厂改制，正在出让股份。",
     choice("入股酒厂", "厂长请你品尝了窖藏三十年的老酒。", "你入股了名酒酒厂。", [W(SPECIAL, 2012)], DECLINED),
     choice("品几杯酒", "厂长见你是懂酒的人，送了你几箱窖藏好酒。", "你得到了一批陈年白酒。", [W(GOODS, 6, 20)])),
]


def trigger_event_configs():
    rows = []
    empty = choice("", "", "", [])
    for tid, p, conds, weight, text, reward in FILLERS:
        rows.append({"Id": tid, "Conditions": [place(p)] + conds, "EventProbability": weight, "EventText": text,
                     "SpritePath": PLACE_PICTURE[p], "FirstResults": empty, "SecondResults": empty,
                     "Reward": reward, "HasAction": False})
    for person in LEGENDS:
        p, conds, text, first = LEGEND_EVENTS[person["id"]]
        sel, result, reward_text = MEET[person["id"]]
        rows.append({"Id": person["trig"], "Conditions": [place(p)] + conds, "EventProbability": 0,
                     "EventText": text, "SpritePath": f"images/legends/{person['pic']}.svg",
                     "FirstResults": first,
                     "SecondResults": choice(sel, result, reward_text, [W(FRIEND, person["id"])]),
                     "Reward": W(FAME, 0), "HasAction": True})
    for tid, p, conds, pic, text, first, second in OTHERS:
        rows.append({"Id": tid, "Conditions": [place(p)] + conds, "EventProbability": 0, "EventText": text,
                     "SpritePath": pic or PLACE_PICTURE[p], "FirstResults": first, "SecondResults": second,
                     "Reward": W(FAME, 0), "HasAction": True})
    return rows


PLACE_NAME = {COFFEE: "咖啡馆", OFFICE: "写字楼", RECRUIT: "人才市场", FAIR: "集市"}
AREA_NAME = ["华东", "华南", "华北", "华中", "西北", "东北", "西南"]

# line 0 is the vague hint shown first, line 2 the plain one the rumor reward reveals
RUMOR_HINTS = {
    201: "听说有个做家电的大老板在找合伙人，开口就是一车一车地要货。",
    202: "听说夜市上有个女摊主，卖衣服的眼光比谁都准。",
    203: "听说有位老厂长为了工人的饭碗愁白了头。",
    204: "听说有位老先生一眼就能看出古董的真假。",
    205: "听说有一群年轻人在民房里搞什么网站，说以后人人都要上网。",
    206: "听说有位女制片人拍的戏部部都火。",
    207: "听说有个厨子的火锅香得整条街都闻得到。",
    208: "听说有个跑运输的大汉，手下的货车排成了长龙。",
    209: "听说有位女股神，大户室里的人都等她一句话。",
    210: "听说有个留洋回来的工程师在研究芯片。",
    211: "听说有个姑娘把自选超市开进了县城。",
    212: "听说有个地产商在滩涂上盖起了高楼。",
    213: "听说山里出来一位茶商，泡的茶能让人忘了烦恼。",
    214: "听说港口来了一位老船长，做的是远洋生意。",
}


def _where(pid):
    p, conds, _, _ = LEGEND_EVENTS[pid]
    area_txt = next((AREA_NAME[c["TriggerTargetID"]] for c in conds if c["Type"] == T_AREA), "各地")
    when = []
    for c in conds:
        if c["Type"] == T_TIME:
            # a Time condition holds strictly before or strictly after its year
            when.append(f"{c['TrigerNum']}年以前" if c["IsLess"] else f"{c['TrigerNum'] + 1}年起")
        elif c["Type"] == T_FAME:
            when.append(f"等你名声到了{c['TrigerNum']}")
        elif c["Type"] == T_CASH:
            when.append(f"等你有了{c['TrigerNum'] // 10000}万现金")
    return area_txt, PLACE_NAME[p], "，".join(when)


def rumor_configs():
    rows = []
    for person in LEGENDS:
        pid = person["id"]
        area_txt, place_txt, when = _where(pid)
        line1 = f"有人说在{area_txt}见过这个人。"
        line2 = f"{person['name']}常在{area_txt}的{place_txt}出没" + (f"，{when}才见得着" if when else "") + "。"
        rows.append({"RumorID": pid, "RumorText": [RUMOR_HINTS[pid], line1, line2]})
    return rows
