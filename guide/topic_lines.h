// SPDX-License-Identifier: GPL-3.0-or-later
// What each topic shows, in a line for the teacher's guide, and what kind of
// topic it is: a topic's name on the choice line (「５８Ｑお湯」, 「Ｑ課題」)
// says little to a teacher. One entry a topic, each chapter's in the order
// of its choice line, so that they can join the chapter tables' topic rows
// one for one. Each line was written from the topic as it runs.
#pragma once

#include <string_view>

namespace guide {

// The kinds a topic can have. The `using enum` below lets each table entry name its kind bare, as
// example or drill. A lookup never matches on the kind; it is carried along with the line.
enum class TopicKind {
    explanation,  // an introduction or a summary, the same each time
    example,      // a worked example, the same each time
    drill,        // fresh problems each time (it draws random numbers)
    answer,       // the worked answer of a textbook exercise
    activity,     // the pupil types values or moves a figure and watches
};

// One entry. The key (program, chapter, topic) picks out one topic, and kind and line say what it
// is and what it shows. The defaults are chapter and topic 0 and the kind explanation.
struct TopicLine {
    // The program's short name, compared exactly: "grebe" matches, "Grebe" does not.
    std::string_view program;
    // Counts from 1, as the main menu numbers its chapters; no entry in the table uses 0.
    int chapter = 0;  // its number on the main menu
    // Also counts from 1: topic 2 of grebe chapter 4 is the second item of that chapter's choice
    // line.
    int topic = 0;    // its number on the chapter's choice line
    TopicKind kind = TopicKind::explanation;
    // Views into string literals, which last for the whole program. A pointer that FindTopicLine
    // returns therefore always points at a line that still exists.
    std::string_view line;
};

using enum TopicKind;

// Entries are grouped by program, then chapter, then topic. Each chapter's topics count 1, 2, 3
// and so on with no gap, so its entries meet the chapter table's topic rows one for one in order.
// Kinds vary within a chapter; kestrel chapter 3, for example, mixes explanation, drill and
// answer. The grebe chapter 4 entries carry the same kinds, all answer, and the same lines as that
// chapter's own table. Because the table is constexpr, a lookup on it can run at compile time.
inline constexpr TopicLine kTopicLines[] = {
    {"kestrel", 1, 1, example,
     "比例 y=2x と反比例 y=6/x の表から式を求め、x が増えるときの y の変わり方を比べる復習。"},
    {"kestrel", 1, 2, example,
     "y=2x と y=6/x "
     "のグラフを選び、比例のグラフ（原点を通る直線）と反比例のグラフ（双曲線）の特徴をまとめる復習。"},
    {"kestrel", 2, 1, explanation,
     "教科書58ページのＱ：お湯を沸かすときの時間と水温の表とグラフから、水温が一定の割合で上がることを見る"
     "。"},
    {"kestrel", 2, 2, example,
     "水温 y を時間 x の式 y=8x+20 に表し、80℃になる時間を求める（教科書60ページのＱ）。"},
    {"kestrel", 2, 3, answer,
     "教科書60ページ問1・問2の解答（中火のときの式と、強火と中火のガス代の比べ方）。"},
    {"kestrel", 2, 4, explanation, "1次関数 y=ax+b の意味と、いくつかの式から1次関数を選ぶ問い。"},
    {"kestrel", 2, 5, example, "例1：一定の割合で深くなる水の深さを式に表し、1次関数かどうかを調べる。"},
    {"kestrel", 2, 6, example, "例2：一定の割合で短くなる線香の長さを式に表し、1次関数かどうかを調べる。"},
    {"kestrel", 2, 7, answer, "教科書61ページ問3の解答（ガソリンの残りの量を表す式）。"},
    {"kestrel", 2, 8, answer,
     "教科書61ページ問4の解答（正方形の周の長さは1次関数、面積が一定の長方形の縦と横は1次関数でない）。"},
    {"kestrel", 3, 1, explanation,
     "教科書62ページ：y=2x+3 と y=2x の表で、x が1ずつ増えるときの y の増え方を見る。"},
    {"kestrel", 3, 2, explanation,
     "x が2ずつ、3ずつ増えるときの y の増え方から、（yの増加量）÷（xの増加量）が一定であることを見る。"},
    {"kestrel", 3, 3, drill,
     "x が増えるときの x と y "
     "の増加量から変化の割合を求める例。最後に変化の割合の式と教科書64ページ問1の指示。"},
    {"kestrel", 3, 4, answer, "教科書64ページ問1の解答（y=−3x−2 の変化の割合を二つの区間で求める）。"},
    {"kestrel", 3, 5, drill, "いろいろな式で変化の割合を求め、変化の割合が x の係数に等しいことを確かめる。"},
    {"kestrel", 3, 6, drill,
     "変化の割合は一定で a に等しいことのまとめと、変化の割合と y "
     "の増加量を答える問。続けて教科書64ページ問2・問3の解答。"},
    {"kestrel", 3, 7, answer, "教科書64ページ問4の解答（反比例 y=24/x では変化の割合が一定でない）。"},
    {"kestrel", 4, 1, drill, "座標の復習：示された座標の点を A～D から選び、続けて点の座標を読む。"},
    {"kestrel", 4, 2, explanation,
     "教科書65ページのＱ：y=2x+3 を満たす点を細かくとると直線になることを見る。"},
    {"kestrel", 4, 3, answer, "教科書65ページ問1の解答（y=2x+3 のグラフ上の点 A、B の座標）。"},
    {"kestrel", 4, 4, explanation,
     "y=2x+3 と y=2x の表とグラフを比べ、y=2x+3 のグラフは y=2x "
     "のグラフを上に3だけ移したものであることを見る。"},
    {"kestrel", 4, 5, answer,
     "教科書66ページ問2の解答（y=2x−3 のグラフは y=2x のグラフを下に3だけ移したもの）。"},
    {"kestrel", 4, 6, explanation,
     "まとめ：y=ax+b のグラフは、y=ax のグラフを y 軸の正の方向に b だけ平行移動した直線。"},
    {"kestrel", 4, 7, explanation, "切片の意味（x=0 のときの y の値、y 軸と交わる点の y 座標）のまとめ。"},
    {"kestrel", 4, 8, answer, "教科書66ページ問3の解答（y=2x+4 のグラフが y 軸と交わる点と切片）。"},
    {"kestrel", 5, 1, explanation,
     "x が増えるとグラフ上で y がどれだけ上下するかを見て、a "
     "の値が直線の傾きぐあいを決めること（傾き）を知る。"},
    {"kestrel", 5, 2, drill, "まとめ：y=ax+b のグラフは傾き a、切片 b の直線。続けて傾きと切片を答える問。"},
    {"kestrel", 5, 3, answer, "教科書68ページ問4の解答（4つの式の傾きと切片）。"},
    {"kestrel", 5, 4, example, "y=−2x+3 のグラフを、切片と傾きから2点をとってかく。"},
    {"kestrel", 5, 5, answer, "問5の解答（y=½x+1 のグラフを切片と傾きを使ってかく）。"},
    {"kestrel", 5, 6, drill, "傾きが整数の1次関数2つのグラフをかく練習。"},
    {"kestrel", 5, 7, drill, "傾きが分数の1次関数2つのグラフをかく練習。最後に教科書69ページ問6の指示。"},
    {"kestrel", 5, 8, answer, "教科書69ページ問6の解答（4本の直線のグラフ）。"},
    {"kestrel", 6, 1, explanation,
     "1次関数の a、b を式・表・グラフのそれぞれから読み、変化の割合・傾き・切片との関係をまとめる。"},
    {"kestrel", 6, 2, example, "y=x+2 では x が増えると y は増加する：a>0 のときグラフは右上がり。"},
    {"kestrel", 6, 3, example, "y=−x+2 では x が増えると y は減少する：a<0 のときグラフは右下がり。"},
    {"kestrel", 6, 4, activity,
     "教科書70ページ問7：生徒が a の値を入力するたびに y=ax+2 のグラフが加わり、次に b の値で y=2x+b "
     "のグラフが加わる。気づきをまとめる。"},
    {"kestrel", 7, 1, example, "y=5x+20 で x の変域が 5≦x≦10 のときの y の変域を、グラフから求める。"},
    {"kestrel", 7, 2, drill, "x の変域から y の変域を求める練習。"},

    {"plover", 1, 1, explanation,
     "教科書83ページのＱ：保冷バックに入れた飲み物の温度の表から、10℃以下に保てる時間をどう調べるかを考える"
     "。"},
    {"plover", 1, 2, example,
     "表で調べる：10分ごとの温度の上がり方と変化の割合から、10℃になる時間（100分後）を求める。"},
    {"plover", 1, 3, example, "グラフで調べる：点をとって直線をひき、10℃になる時間を読む。"},
    {"plover", 1, 4, example, "式で調べる：y=0.06x+4 を求め、y=10 を代入して時間を求める。"},
    {"plover", 1, 5, explanation,
     "表・グラフ・式の三つの調べ方のまとめと、温度を時間の1次関数とみなしたこと。"},
    {"plover", 1, 6, explanation, "表で調べるときの手がかり：最初の問いだけを示し、答えは示さない。"},
    {"plover", 1, 7, explanation, "グラフで調べるときの手がかり：点をうつところまでを示し、答えは示さない。"},
    {"plover", 2, 1, explanation,
     "Ｑ：富士山の七合目（標高2.8km）の気温を、観測所の標高と気温の表から考える。"},
    {"plover", 2, 2, example,
     "解答：点がほぼ一直線上に並ぶので1次関数とみなし、グラフと式 y=−6x+23.7 "
     "から七合目の気温（およそ7℃）を求める。"},
    {"plover", 3, 1, example,
     "教科書86ページのＱ：カーフェリーとジェットフォイルのダイヤグラムをかき、すれちがう回数と時刻を読む。"},
    {"plover", 3, 2, answer, "教科書87ページ問1の解答（グラフから速さを求める）と問2の答え。"},
    {"plover", 4, 1, activity,
     "長方形の辺上を点 P が動く。1 以外のキーを押すたびに P が1目もり進み、△APD の面積の変わり方を見る。1 "
     "を押すと（Enter は不要）三つの場合の図へ進む。"},
    {"plover", 4, 2, example,
     "P が AB 上・BC 上・CD 上の三つの場合について、y を x の式で表し、x の変域を求める。"},
    {"plover", 4, 3, example, "三つの場合の式をつないだグラフ。"},
    {"plover", 5, 1, answer, "教科書92ページ章の問題A 1・2の解答（式の値、y の増加量、傾きと切片）。"},
    {"plover", 5, 2, answer, "章の問題A 3の解答（条件から1次関数の式を求める）。"},
    {"plover", 5, 3, answer, "章の問題A 4の解答（方程式のグラフ）。"},
    {"plover", 5, 4, answer, "章の問題A 5の解答（グラフから2直線の式を読み、交点を求める）。"},
    {"plover", 5, 5, answer, "章の問題A 6の解答（道のりと時間のグラフ）。"},
    {"plover", 6, 1, answer, "教科書93ページ章の問題B 1の解答（条件に合う直線の式）。"},
    {"plover", 6, 2, answer, "章の問題B 2の解答（辺上を動く点と三角形の面積の式とグラフ）。"},
    {"plover", 6, 3, answer, "章の問題B 3の解答（2直線の交点、三角形の面積、面積を2等分する直線）。"},

    {"tern", 1, 1, explanation,
     "方程式 x−2y=4 の解を座標とする点をとると直線になることを見て、その傾きと切片を調べる。"},
    {"tern", 1, 2, answer, "教科書77ページ問1の解答（点 A、B が x−2y=4 のグラフ上にあるかを調べる）。"},
    {"tern", 1, 3, drill, "例1：方程式を y について解き、グラフの傾きと切片を答える。"},
    {"tern", 1, 4, drill, "方程式を y について解いてグラフをかく。最後に教科書77ページ問2の指示。"},
    {"tern", 1, 5, answer, "教科書77ページ問2の解答（3つの方程式のグラフ）。"},
    {"tern", 1, 6, drill, "例2：x=0、y=0 を代入して2点を求め、グラフをかく。最後に教科書78ページ問3の指示。"},
    {"tern", 1, 7, answer, "教科書78ページ問3の解答（4つの方程式のグラフを2点から）。"},
    {"tern", 2, 1, example, "例3：2y=6 のグラフは x 軸に平行な直線。"},
    {"tern", 2, 2, answer, "教科書79ページ問4の解答（y=k の形のグラフ）。"},
    {"tern", 2, 3, example, "例4：3x=6 のグラフは y 軸に平行な直線。"},
    {"tern", 2, 4, answer, "教科書79ページ問5の解答（x=k の形のグラフ）。"},
    {"tern", 2, 5, explanation, "まとめ：ax+by=c のグラフは直線で、a=0 なら x 軸に、b=0 なら y 軸に平行。"},
    {"tern", 3, 1, explanation,
     "教科書80ページのＱ：連立方程式の二つのグラフの交点の座標が、その解であることを調べる。"},
    {"tern", 3, 2, drill, "例：連立方程式の解を、二つのグラフの交点から求める。"},
    {"tern", 3, 3, answer, "教科書81ページ問1の解答（グラフをかいて連立方程式を解く）。"},
    {"tern", 3, 4, drill, "例：2直線の交点の座標を、連立方程式を解いて求める。"},
    {"tern", 3, 5, answer, "教科書81ページ問2の解答（グラフから2直線の式を読み、交点を求める）。"},
    {"tern", 3, 6, answer, "教科書81ページ問3の解答（直線と x 軸の交点）。"},
    {"tern", 3, 7, answer, "教科書81ページ問4の解答（二つのグラフが平行で、解が見つからない連立方程式）。"},
    {"tern", 4, 1, answer, "教科書82ページ基本の問題1の解答（4つの方程式のグラフ）。"},
    {"tern", 4, 2, answer, "基本の問題2の解答（グラフから連立方程式の解を読む）。"},
    {"tern", 4, 3, answer, "基本の問題3の解答（図の2直線の式と交点）。"},

    {"grebe", 1, 1, example, "教科書71ページのＱ：グラフから切片と傾きを読んで、直線の式を求める。"},
    {"grebe", 1, 2, drill, "練習1：傾きが整数の直線の式を、図から読んで求める。"},
    {"grebe", 1, 3, drill,
     "練習2：傾きが分数の直線の式を、図から読んで求める。最後に教科書71ページ問1の指示。"},
    {"grebe", 1, 4, answer, "教科書71ページ問1の解答（3本の直線の式）。"},
    {"grebe", 2, 1, drill, "例：傾きと通る1点から、1次関数の式を求める。"},
    {"grebe", 2, 2, drill, "例：切片と通る1点から、1次関数の式を求める。"},
    {"grebe", 2, 3, explanation, "まとめ：傾き・切片・通る点などの条件から y=ax+b の a、b を求める手順。"},
    {"grebe", 2, 4, answer, "教科書72ページ問2の解答（傾きと1点から式を求める4問）。"},
    {"grebe", 2, 5, answer, "教科書72ページ問3の解答（切片と1点から式を求める）。"},
    {"grebe", 3, 1, drill, "例：通る2点から直線の傾きを求める。"},
    {"grebe", 3, 2, drill, "例：通る2点から傾きを求め、1次関数の式を求める。"},
    {"grebe", 3, 3, drill, "例：2点の座標を代入した連立方程式を解いて、1次関数の式を求める。"},
    {"grebe", 3, 4, explanation, "まとめ：2点を通る直線の式の二つの求め方。"},
    {"grebe", 3, 5, answer, "教科書73ページ問4の解答（連立方程式を使う別解も）。"},
    {"grebe", 4, 1, answer, "教科書74ページ基本の問題1～3の解答。"},
    {"grebe", 4, 2, answer, "基本の問題4の解答（2本のグラフ）。"},
    {"grebe", 4, 3, answer, "基本の問題5の解答（グラフから直線の式を読む）。"},
    {"grebe", 4, 4, answer, "基本の問題6の解答（条件から直線の式を求める）。"},
};

// The line of that topic, or nullptr.
constexpr const TopicLine* FindTopicLine(std::string_view program, int chapter, int topic) {
    // A linear scan from the top that stops at the first match; if a key were repeated, the later
    // entry would never be found. For example, ("grebe", 4, 3) passes every earlier entry and
    // returns the one for basic problem 5.
    for (const TopicLine& line : kTopicLines)
        if (line.program == program && line.chapter == chapter && line.topic == topic) return &line;
    // Returned for any key with no entry, such as topic 5 of grebe chapter 4, chapter 0, or an
    // unknown program. The caller must check for it before reading kind or line.
    return nullptr;
}

}  // namespace guide
