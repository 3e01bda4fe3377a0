// The displacement solver over a small evening of parent-teacher meetings: meetings of two
// teachers, some of whose guardians meet several teachers, placed by minute in a session of
// 30 minutes (starts 100 to 120 for meetings of 10 minutes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/search/AnalyseursEchec.h"
#include "engine/search/ResoluteurRencontres.h"

using namespace brevanor;

namespace {

struct TRencontreEssai {
  std::uint32_t Numero = 0;
  std::uint32_t Professeur = 0;
  std::vector<std::uint32_t> Responsables;
  std::uint32_t Place = RencontreSansPlace;
  std::uint8_t Etat = 4;
  std::vector<std::uint32_t> Possibles;  // the starts the participants are free at (empty: all)
  std::int32_t Duree = 10;
  std::uint32_t Raison = 0;
};

// The scheduler of one session, as the solver sees it: a meeting refuses a start outside
// the session, outside its participants' free starts, or overlapping a placed meeting that
// shares a participant with it.
class TSessionRencontresEssai : public IRencontresResoluteur {
 public:
  std::vector<TRencontreEssai> Rencontres;
  std::uint32_t Debut = 100;
  std::uint32_t Longueur = 30;
  std::uint32_t Courante = 0;
  std::vector<std::uint32_t> Modifiees;               // every meeting whose state or place was set
  std::map<std::uint32_t, int> CalculsMeilleurePlace;  // by meeting

  TRencontreEssai& R(std::uint32_t numero) {
    return *std::find_if(Rencontres.begin(), Rencontres.end(),
                         [numero](const TRencontreEssai& r) { return r.Numero == numero; });
  }
  static bool Partagent(const TRencontreEssai& a, const TRencontreEssai& b) {
    if (a.Numero == b.Numero) return false;
    if (a.Professeur == b.Professeur) return true;
    for (std::uint32_t g : a.Responsables)
      if (std::find(b.Responsables.begin(), b.Responsables.end(), g) != b.Responsables.end()) return true;
    return false;
  }
  static bool Chevauche(const TRencontreEssai& a, std::uint32_t place, const TRencontreEssai& b) {
    return b.Etat >= 1 && b.Etat <= 3 && b.Place != RencontreSansPlace &&
           place < b.Place + static_cast<std::uint32_t>(b.Duree) && b.Place < place + static_cast<std::uint32_t>(a.Duree);
  }
  bool DansSession(const TRencontreEssai& r, std::uint32_t place) const {
    return place >= Debut && place + static_cast<std::uint32_t>(r.Duree) <= Debut + Longueur;
  }

  bool LireRencontre(std::uint32_t rencontre, TRencontreLue& lue) override {
    const TRencontreEssai& r = R(rencontre);
    lue = {r.Place, r.Etat, r.Duree};
    return true;
  }
  bool ModifierEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place) override {
    Modifiees.push_back(rencontre);
    TRencontreEssai& r = R(rencontre);
    if (place != RencontreSansPlace && !DansSession(r, place)) return false;
    if (r.Etat == etat && r.Place == place) return true;
    const bool pose = etat >= 1 && etat <= 3;
    if (!pose && (r.Etat == 1 || r.Etat == 2)) return false;
    if (pose && place != RencontreSansPlace) {
      for (const TRencontreEssai& a : Rencontres)
        if (Partagent(r, a) && Chevauche(r, place, a) && (a.Etat == 1 || a.Etat == 2)) return false;
      for (TRencontreEssai& a : Rencontres)
        if (Partagent(r, a) && Chevauche(r, place, a)) {
          a.Etat = 4;
          a.Place = RencontreSansPlace;
        }
    }
    r.Etat = etat;
    r.Place = place;
    return true;
  }
  std::uint32_t CalculerMeilleurePlace(std::uint32_t rencontre) override {
    ++CalculsMeilleurePlace[rencontre];
    const TRencontreEssai& r = R(rencontre);
    for (std::uint32_t p = Debut; p + static_cast<std::uint32_t>(r.Duree) <= Debut + Longueur; ++p)
      if (PlaceAcceptable(rencontre, p, true)) return p;
    return RencontreSansPlace;
  }
  bool PlaceAcceptable(std::uint32_t rencontre, std::uint32_t place, bool) override {
    const TRencontreEssai& r = R(rencontre);
    if (!DansSession(r, place)) return false;
    if (!r.Possibles.empty() && std::find(r.Possibles.begin(), r.Possibles.end(), place) == r.Possibles.end())
      return false;
    for (const TRencontreEssai& a : Rencontres)
      if (Partagent(r, a) && Chevauche(r, place, a)) return false;
    return true;
  }
  bool ListerRencontresGenantes(std::uint32_t rencontre, std::uint32_t place, TypeTableauIndices& genantes) override {
    const TRencontreEssai& r = R(rencontre);
    for (const TRencontreEssai& a : Rencontres)
      if (Partagent(r, a) && Chevauche(r, place, a)) {
        if (a.Etat == 1 || a.Etat == 2) return false;
        (void)genantes.Ajouter(a.Numero);
      }
    return true;
  }
  void PourChaqueRencontreLiee(std::uint32_t rencontre, const std::function<void()>& rappel) override {
    const TRencontreEssai r = R(rencontre);
    for (const TRencontreEssai& a : Rencontres)
      if (Partagent(r, a)) {
        Courante = a.Numero;
        rappel();
      }
  }
  std::uint32_t RencontreCourante() override { return Courante; }
  void EcrireRaisonEchec(std::uint32_t rencontre, std::uint32_t code) override { R(rencontre).Raison = code; }
  void RemplirRencontresEnEchec(TypeTableauIndices& rencontres) override {
    for (const TRencontreEssai& r : Rencontres)
      if (r.Etat == 0) (void)rencontres.Ajouter(r.Numero);
  }
  void PlageSession(std::uint32_t& debut, std::uint32_t& longueur) override {
    debut = Debut;
    longueur = Longueur;
  }
};

// The solver window: a journal of what it was told ("C2/0" start, "0" resolved,
// "1" irreparable, "2" postponed, "|" next pass).
class TFenetreResoluteurEssai : public IProgressionResoluteur {
 public:
  std::string Journal;
  int InterrompreApres = -1;  // interrupts after that many polls (-1: never), then stays so
  bool Interrompu = false;
  void Commencer(std::uint32_t n, std::uint32_t irreparables) override {
    Journal += "C" + std::to_string(n) + "/" + std::to_string(irreparables);
  }
  void ElementTraite(std::uint8_t issue) override { Journal += std::to_string(issue); }
  void PasseSuivante() override { Journal += "|"; }
  bool EstInterrompu() override {
    if (InterrompreApres >= 0 && InterrompreApres-- == 0) Interrompu = true;
    return Interrompu;
  }
};

class TRaisonRencontreEssai : public TRaisonEchec {
 public:
  explicit TRaisonRencontreEssai(std::uint32_t code) : CodeRaison(code) {}
  std::uint32_t Code() const override { return CodeRaison; }
  std::string Texte() const override { return "raison " + std::to_string(CodeRaison); }

 private:
  std::uint32_t CodeRaison;
};

// Proves the failure of the meeting from its n-th analysis on (0: never), with its code.
class TAnalyseurRencontreEssai : public TAnalyseurEchec {
 public:
  TAnalyseurRencontreEssai(std::map<std::uint32_t, int>& analyses, std::uint32_t code, int prouveA)
      : Analyses(analyses), CodeRaison(code), ProuveA(prouveA) {}
  bool Analyser(std::uint32_t element) override {
    Raisons.clear();
    const int n = ++Analyses[element];
    if (ProuveA > 0 && n >= ProuveA) Raisons.push_back(std::make_shared<TRaisonRencontreEssai>(CodeRaison));
    return !Raisons.empty();
  }

 private:
  std::map<std::uint32_t, int>& Analyses;
  std::uint32_t CodeRaison;
  int ProuveA;
};

class TAnalyseursRencontresEssai : public IAnalyseursEchecRencontres {
 public:
  std::map<std::uint32_t, int> Analyses;
  int ProuveA = 0;
  std::vector<std::unique_ptr<TAnalyseurEchec>> CreerAnalyseurs() override {
    std::vector<std::unique_ptr<TAnalyseurEchec>> v;
    v.push_back(std::make_unique<TAnalyseurRencontreEssai>(Analyses, 2, ProuveA));
    return v;
  }
};

TRencontreEssai rencontreEssai(std::uint32_t numero, std::uint32_t professeur, std::vector<std::uint32_t> responsables,
                               std::uint8_t etat, std::uint32_t place, std::vector<std::uint32_t> possibles = {}) {
  TRencontreEssai r;
  r.Numero = numero;
  r.Professeur = professeur;
  r.Responsables = std::move(responsables);
  r.Etat = etat;
  r.Place = place;
  r.Possibles = std::move(possibles);
  return r;
}

// B (teacher 1, in failure) can only start at 100, where A (teacher 1) stands; A can only
// go to 110, where C (teacher 2, guardian 7 shared with A) stands; C is free everywhere.
// Moving A needs a depth of 3 (B displaces A, which displaces C).
void chaineDeTrois(TSessionRencontresEssai& s) {
  s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100, {100, 110}), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace, {100}),
                  rencontreEssai(3, 2, {7}, 3, 110)};
}

TEST(ResoluteurRencontres, SansRencontreEnEchecRienNEstCherche) {
  TSessionRencontresEssai s;
  s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100)};
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, nullptr);
  resoluteur.Initialiser(&fenetre);
  resoluteur.Resoudre(3, &fenetre);
  EXPECT_EQ(fenetre.Journal, "C0/0");
  EXPECT_TRUE(s.Modifiees.empty());
  EXPECT_TRUE(s.CalculsMeilleurePlace.empty());
}

TEST(ResoluteurRencontres, LaPlacePrefereeEstPriseSansRienDeplacer) {
  TSessionRencontresEssai s;
  s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace)};
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, nullptr);
  resoluteur.Resoudre(3, &fenetre);  // initialises first
  EXPECT_EQ(fenetre.Journal, "C1/00|");
  EXPECT_EQ(s.R(2).Etat, 3);
  EXPECT_EQ(s.R(2).Place, 110u);
  EXPECT_EQ(s.R(1).Place, 100u);
  EXPECT_EQ(std::count(s.Modifiees.begin(), s.Modifiees.end(), 1u), 0);
  EXPECT_EQ(resoluteur.Elements()->Nombre(), 0u);
}

TEST(ResoluteurRencontres, UneRencontreGenanteEstDeplaceeVersSaPlacePreferee) {
  TSessionRencontresEssai s;
  s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace, {100})};
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, nullptr);
  resoluteur.Resoudre(3, &fenetre);
  EXPECT_EQ(fenetre.Journal, "C1/00|");
  EXPECT_EQ(s.R(2).Place, 100u);
  EXPECT_EQ(s.R(2).Etat, 3);
  EXPECT_EQ(s.R(1).Place, 110u);
  EXPECT_EQ(s.R(1).Etat, 3);
}

// A locked meeting in the way is never moved: the meeting is irreparable, everything tried.
TEST(ResoluteurRencontres, UneRencontreVerrouilleeNEstJamaisDeplacee) {
  for (std::uint8_t verrou : {1, 2}) {
    TSessionRencontresEssai s;
    s.Rencontres = {rencontreEssai(1, 1, {7}, verrou, 100), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace, {100})};
    TFenetreResoluteurEssai fenetre;
    TResoluteurRencontre resoluteur(s, nullptr);
    resoluteur.Resoudre(3, &fenetre);
    EXPECT_EQ(fenetre.Journal, "C1/01|") << int(verrou);
    EXPECT_EQ(std::count(s.Modifiees.begin(), s.Modifiees.end(), 1u), 0) << int(verrou);
    EXPECT_EQ(s.R(1).Etat, verrou);
    EXPECT_EQ(s.R(2).Etat, 0);
    EXPECT_EQ(s.R(2).Place, RencontreSansPlace);
    EXPECT_EQ(s.R(2).Raison, TRaisonEchecRencontreToutEssaye::CodeToutEssaye);
  }
}

// In the first pass (depth 2) A may only go to its preferred place, which it has not: the
// branch is cut and B waits for the second pass, where A displaces C. The irreparable D
// (its only start held by a locked meeting) is not tried again in the second pass.
TEST(ResoluteurRencontres, UneBrancheCoupeeReporteEtLIrreparableNEstPlusEssaye) {
  TSessionRencontresEssai s;
  chaineDeTrois(s);
  s.Rencontres.push_back(rencontreEssai(4, 2, {9}, 0, RencontreSansPlace, {120}));
  s.Rencontres.push_back(rencontreEssai(5, 2, {9}, 1, 120));
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, nullptr);
  resoluteur.Resoudre(3, &fenetre);
  EXPECT_EQ(fenetre.Journal, "C2/021|0|");
  EXPECT_EQ(s.R(2).Place, 100u);
  EXPECT_EQ(s.R(1).Place, 110u);
  EXPECT_EQ(s.R(3).Place, 100u);
  EXPECT_EQ(s.R(3).Etat, 3);
  EXPECT_EQ(s.R(4).Raison, TRaisonEchecRencontreToutEssaye::CodeToutEssaye);
  EXPECT_EQ(s.CalculsMeilleurePlace[4], 1);
  // A, displaced by B, never displaces B in turn: B's best place is computed by its own
  // roots only.
  EXPECT_EQ(s.CalculsMeilleurePlace[2], 2);
  EXPECT_EQ(s.R(5).Place, 120u);
}

// An interruption during a search is no proof: the meeting keeps no reason, stays to
// resolve and the next run starts again at the first depth.
TEST(ResoluteurRencontres, UneInterruptionLaisseLesRencontresAResoudre) {
  TSessionRencontresEssai s;
  chaineDeTrois(s);
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, nullptr);
  resoluteur.Initialiser(&fenetre);
  fenetre.InterrompreApres = 2;  // the pass loop, the element loop, then B's candidate loop
  resoluteur.Resoudre(3, &fenetre);
  EXPECT_EQ(fenetre.Journal, "C1/0|");
  EXPECT_EQ(s.R(2).Etat, 0);
  EXPECT_EQ(s.R(2).Raison, 0u);
  EXPECT_EQ(s.R(1).Place, 100u);
  ASSERT_EQ(resoluteur.Elements()->Nombre(), 1u);
  fenetre.Interrompu = false;
  resoluteur.Resoudre(3, &fenetre);  // starts again at depth 2
  EXPECT_EQ(fenetre.Journal, "C1/0|2|0|");
  EXPECT_EQ(s.R(2).Place, 100u);
}

// Pass 1: B is analysed, then postponed; F, linked to B by guardian 8, is resolved, so B is
// analysed again before its next search, which now proves its failure.
TEST(ResoluteurRencontres, ApresUnSuccesLesRencontresLieesSontAnalyseesDeNouveau) {
  TSessionRencontresEssai s;
  chaineDeTrois(s);
  s.Rencontres.push_back(rencontreEssai(6, 2, {8}, 0, RencontreSansPlace));
  TAnalyseursRencontresEssai analyseurs;
  analyseurs.ProuveA = 2;
  TFenetreResoluteurEssai fenetre;
  TResoluteurRencontre resoluteur(s, &analyseurs);
  resoluteur.Resoudre(3, &fenetre);
  EXPECT_EQ(fenetre.Journal, "C2/020|1|");
  EXPECT_EQ(analyseurs.Analyses[2], 2);
  EXPECT_EQ(analyseurs.Analyses[6], 1);
  EXPECT_EQ(s.R(2).Raison, 2u);
  EXPECT_EQ(s.R(2).Etat, 0);
  EXPECT_EQ(s.R(1).Place, 100u);  // left where it was
}

// A candidate place displaces at most Largeur meetings: B's only start holds A1 and A2
// (teacher 1, 5 minutes each), each free to go elsewhere.
TEST(ResoluteurRencontres, LaLargeurBorneLesRencontresDeplacees) {
  struct {
    std::int32_t largeur;
    const char* journal;
  } const cas[] = {{1, "C1/01|"}, {2, "C1/00|"}, {3, "C1/00|"}};
  for (const auto& c : cas) {
    TSessionRencontresEssai s;
    s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace, {100}),
                    rencontreEssai(3, 1, {9}, 3, 105)};
    s.R(1).Duree = 5;
    s.R(3).Duree = 5;
    TFenetreResoluteurEssai fenetre;
    TResoluteurRencontre resoluteur(s, nullptr);
    resoluteur.Resoudre(c.largeur, &fenetre);
    EXPECT_EQ(fenetre.Journal, c.journal) << c.largeur;
    EXPECT_EQ(s.R(2).Place, c.largeur == 1 ? RencontreSansPlace : 100u) << c.largeur;
    EXPECT_EQ(s.R(1).Place, c.largeur == 1 ? 100u : 110u) << c.largeur;
    EXPECT_EQ(s.R(3).Place, c.largeur == 1 ? 105u : 115u) << c.largeur;
  }
}

// Below the root a displaced meeting may displace one meeting fewer: A, displaced by B, can
// only go to 110, held by C1 and C2 (guardian 7 shared with A, 5 minutes each).
TEST(ResoluteurRencontres, SousLaRacineUnDeplacementDeMoins) {
  struct {
    std::int32_t largeur;
    const char* journal;
  } const cas[] = {{2, "C1/02|1|"}, {3, "C1/02|0|"}};
  for (const auto& c : cas) {
    TSessionRencontresEssai s;
    s.Rencontres = {rencontreEssai(1, 1, {7}, 3, 100, {100, 110}), rencontreEssai(2, 1, {8}, 0, RencontreSansPlace, {100}),
                    rencontreEssai(3, 2, {7}, 3, 110), rencontreEssai(4, 2, {7}, 3, 115)};
    s.R(3).Duree = 5;
    s.R(4).Duree = 5;
    TFenetreResoluteurEssai fenetre;
    TResoluteurRencontre resoluteur(s, nullptr);
    resoluteur.Resoudre(c.largeur, &fenetre);
    EXPECT_EQ(fenetre.Journal, c.journal) << c.largeur;
    if (c.largeur == 3) {
      EXPECT_EQ(s.R(2).Place, 100u);
      EXPECT_EQ(s.R(1).Place, 110u);
      EXPECT_EQ(s.R(3).Place, 100u);
      EXPECT_EQ(s.R(4).Place, 105u);
    } else {
      EXPECT_EQ(s.R(1).Place, 100u);
      EXPECT_EQ(s.R(3).Place, 110u);
    }
  }
}

TEST(AnalyseursEchec, LeCompositeRassembleLesRaisonsDansLOrdre) {
  std::map<std::uint32_t, int> analyses;
  std::vector<std::unique_ptr<TAnalyseurEchec>> v;
  v.push_back(std::make_unique<TAnalyseurRencontreEssai>(analyses, 2, 2));
  v.push_back(std::make_unique<TAnalyseurRencontreEssai>(analyses, 3, 1));
  TAnalyseurEchecComposite composite(std::move(v));
  EXPECT_TRUE(composite.Analyser(5));  // the first finds nothing yet, the second code 3
  ASSERT_NE(composite.Raison(0), nullptr);
  EXPECT_EQ(composite.Raison(0)->Code(), 3u);
  EXPECT_EQ(composite.Raison(1), nullptr);
  EXPECT_TRUE(composite.Analyser(5));  // both now, in order
  ASSERT_NE(composite.Raison(1), nullptr);
  EXPECT_EQ(composite.Raison(0)->Code(), 2u);
  EXPECT_EQ(composite.Raison(1)->Code(), 3u);
  TAnalyseurEchecComposite vide({});
  EXPECT_FALSE(vide.Analyser(5));
  EXPECT_EQ(vide.Raison(0), nullptr);
}

}  // namespace
