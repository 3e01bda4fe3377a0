// The unplaced meetings of a teacher and "Tout placer" over a base built through the orders:
// the run sees exactly the listed meetings to be held, and every way out gives back the
// extraction marks and the automatic tasks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/RencontresNonPlacees.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor::test {
namespace {

enum class Fin { Normale, Arret, Exception };

// The program's answers: the scheduler of the base, stopped after its first meeting or
// raising after it when told.
struct TServicesPlacementEssai : IServicesPlacementRencontres {
  TServicesPlacementEssai(TNetBase* base, TToutPlacerRencontres& run, Fin fin) : Base(base), Run(run), Mode(fin) {}
  bool PeutDemarrer() override { return Autorise; }
  void SuspendreTachesAutomatiques(bool s) override { Suspensions.push_back(s); }
  void Attente(bool montree, const std::string& t) override { Attentes.push_back(montree ? t : "-"); }
  void Calculer(std::uint32_t session, IProgressionCalculRencontres& p) override {
    ExtraitesPendant = Extraites();
    struct TSuivi : IProgressionCalculRencontres {
      IProgressionCalculRencontres& P;
      TServicesPlacementEssai& S;
      int Pas = 0;
      TSuivi(IProgressionCalculRencontres& p, TServicesPlacementEssai& s) : P(p), S(s) {}
      bool EstInterrompu() override { return P.EstInterrompu(); }
      void SignalerProgression(std::uint8_t code) override {
        P.SignalerProgression(code);
        // The first report opens the run; the second follows its first meeting.
        if (code == 1 && ++Pas == 2) {
          if (S.Mode == Fin::Arret) S.Run.Arreter();
          if (S.Mode == Fin::Exception) throw std::runtime_error("panne du calcul");
        }
      }
      bool SignalerRencontrePlacee(std::uint32_t r, std::int32_t c) override { return P.SignalerRencontrePlacee(r, c); }
    } suivi(p, *this);
    CalculateurRencontres(Base)->PlacerRencontres(session, &suivi);
  }
  void Actualiser(const std::vector<std::uint32_t>& placees) override { Placees = placees; }
  std::vector<std::uint32_t> Extraites() const {
    std::vector<std::uint32_t> e;
    for (const std::uint32_t n : NumerosSelonIndex(TRencontre::Table(Base), 0)) {
      TypeRencontre r;
      if (TRencontre::LireArticle(Base, n, r) && r.Extraite != 0) e.push_back(n);
    }
    return e;
  }

  TNetBase* Base;
  TToutPlacerRencontres& Run;
  Fin Mode;
  bool Autorise = true;
  std::vector<bool> Suspensions;
  std::vector<std::string> Attentes;
  std::vector<std::uint32_t> Placees, ExtraitesPendant;
};

class RencontresNonPlaceesTest : public EssaiRencontres {
 protected:
  void Ecrire(std::uint32_t n, const char* champ, std::int64_t v) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, champ, v, &r, 0)) << champ;
    delete r;
  }
};

TEST_F(RencontresNonPlaceesTest, ToutPlacerRunsOnTheListedMeetingsAndGivesBackMarksOnEveryExit) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  const std::uint32_t p = Ecole.Professeurs[0], autre = Ecole.Professeurs[1];
  const auto& e = Ecole.Eleves;
  ASSERT_GE(e.size(), 4u);
  const std::uint32_t a = Rencontre(s, e[0], p), b = Rencontre(s, e[1], p), c = Rencontre(s, e[2], p);
  const std::uint32_t placee = Rencontre(s, e[3], p, 1020);
  const std::uint32_t sansObjet = Rencontre(s, e[3], autre);  // listed below for the teacher "autre"
  const std::uint32_t extraiteAvant = Rencontre(s, e[0], autre), libreAvant = Rencontre(s, e[1], autre);
  Ecrire(b, "Etat", EtatRencontreEchec);
  Ecrire(sansObjet, "VoeuEleve", VoeuAucuneRencontre);
  const std::vector<std::uint32_t> listees = RencontresNonPlaceesRessource(Base, s, GenreProfesseursRencontre, p);
  EXPECT_EQ(listees, (std::vector<std::uint32_t>{a, b, c}));
  EXPECT_EQ(RencontresNonPlaceesRessource(Base, s, GenreProfesseursRencontre, 0), std::vector<std::uint32_t>{});
  EXPECT_EQ(RencontresNonPlaceesRessource(Base, 0, GenreProfesseursRencontre, p), std::vector<std::uint32_t>{});
  (void)placee;

  struct Cas {
    Fin fin;
    std::size_t placeesAttendues;  // of the three listed
  } cas[] = {{Fin::Normale, 3}, {Fin::Arret, 1}, {Fin::Exception, 1}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(static_cast<int>(k.fin));
    for (const std::uint32_t n : {a, b, c}) {
      Ecrire(n, "Place", PlaceRencontreAucune);
      Ecrire(n, "Etat", EtatRencontreNonPlacee);
    }
    ASSERT_TRUE(ExtraireRencontre(Base, extraiteAvant, true));
    ASSERT_TRUE(ExtraireRencontre(Base, libreAvant, false));
    ASSERT_TRUE(ExtraireRencontre(Base, a, false));
    // The meeting not to be held is listed with the others: it is never extracted nor placed.
    std::vector<std::uint32_t> liste = listees;
    liste.push_back(sansObjet);
    ASSERT_TRUE(ExtraireRencontre(Base, sansObjet, false));
    TToutPlacerRencontres run;
    TServicesPlacementEssai services(Base, run, k.fin);
    if (k.fin == Fin::Exception) {
      EXPECT_THROW((void)run.Executer(Base, s, liste, services), std::runtime_error);
    } else {
      EXPECT_TRUE(run.Executer(Base, s, liste, services));
    }
    EXPECT_EQ(services.ExtraitesPendant, (std::vector<std::uint32_t>{a, b, c}));
    EXPECT_EQ(services.Suspensions, (std::vector<bool>{true, false}));
    ASSERT_EQ(services.Attentes.size(), 2u);
    EXPECT_EQ(services.Attentes.back(), "-");
    EXPECT_FALSE(run.EnCours());
    EXPECT_EQ(services.Placees.size(), k.placeesAttendues);
    for (const std::uint32_t n : services.Placees) EXPECT_TRUE(TRencontre::EstPlacee(ArticleRencontre(n))) << n;
    EXPECT_EQ(RencontresNonPlaceesRessource(Base, s, GenreProfesseursRencontre, p).size(), 3 - k.placeesAttendues);
    // The marks the base had come back; the listed meetings stay extracted.
    EXPECT_NE(ArticleRencontre(extraiteAvant).Extraite, 0);
    EXPECT_EQ(ArticleRencontre(libreAvant).Extraite, 0);
    EXPECT_EQ(ArticleRencontre(extraiteAvant).Etat, EtatRencontreNonPlacee);
    for (const std::uint32_t n : {a, b, c}) EXPECT_NE(ArticleRencontre(n).Extraite, 0) << n;
    EXPECT_EQ(ArticleRencontre(sansObjet).Extraite, 0);
    EXPECT_EQ(ArticleRencontre(sansObjet).Etat, EtatRencontreNonPlacee);
  }

  // Refused by the application: nothing changes, nothing is suspended.
  TToutPlacerRencontres run;
  TServicesPlacementEssai refus(Base, run, Fin::Normale);
  refus.Autorise = false;
  EXPECT_FALSE(run.Executer(Base, s, listees, refus));
  EXPECT_TRUE(refus.Suspensions.empty());
  // "Tout placer" only with a meeting to place and outside consultation.
  EXPECT_FALSE(ToutPlacerRencontresPossible(Base, {placee}, false, run));
  EXPECT_FALSE(ToutPlacerRencontresPossible(Base, {}, false, run));
  EXPECT_TRUE(ToutPlacerRencontresPossible(Base, {placee, extraiteAvant}, false, run));
  EXPECT_FALSE(ToutPlacerRencontresPossible(Base, {extraiteAvant}, true, run));
}

TEST(LignesAfficheesNonPlacees, TheListIsSizedForFourToTenRows) {
  const std::pair<std::size_t, int> cas[] = {{0, 4}, {3, 4}, {4, 5}, {9, 10}, {10, 10}, {12, 10}};
  for (const auto& [n, lignes] : cas) EXPECT_EQ(LignesAfficheesNonPlacees(n), lignes) << n;
}

TEST(OngletRencontresNonPlacees, TheTabCountsTheMeetingsAndKeepsItsGroupsFolding) {
  using G = TGroupeDeploiementNonPlacees;
  const std::string titre = TraduireOuCle("FicRencontreNonPlaceRencontreNonPlace");
  const std::string aucune = TraduireOuCle("FicRencontreNonPlaceAucuneRencontreNonPlace");
  struct Cas {
    std::size_t Nombre;
    G Groupe;
    std::string Titre;
    bool Actif, Deploye;
  };
  // The families' pages folded: the teachers' and the meeting list's stay as they were.
  DefinirRencontresNonPlaceesDeployees(G::Familles, false);
  const Cas cas[] = {
      {0, G::Rencontres, aucune, false, false},
      {1, G::Rencontres, titre + ": 1", true, true},
      {12, G::Familles, titre + ": 12", true, false},
      {3, G::Professeurs, titre + ": 3", true, true},
      {0, G::Familles, aucune, false, false},
  };
  for (const Cas& c : cas) {
    const TOngletRencontresNonPlacees o = OngletRencontresNonPlacees(c.Nombre, c.Groupe);
    EXPECT_EQ(o.Titre, c.Titre);
    EXPECT_EQ(o.Actif, c.Actif) << c.Nombre;
    EXPECT_EQ(o.Deploye, c.Deploye) << c.Nombre;
  }
  // A page with nothing to place folds without changing the state its group keeps.
  EXPECT_FALSE(RencontresNonPlaceesDeployees(G::Familles));
  EXPECT_TRUE(RencontresNonPlaceesDeployees(G::Professeurs));
  DefinirRencontresNonPlaceesDeployees(G::Familles, true);
}

}  // namespace
}  // namespace brevanor::test
