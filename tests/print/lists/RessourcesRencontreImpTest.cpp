// The people of a meeting session on a school built by the product's orders: the temporary
// student list (meetings first, then class members, each once; a member without guardian
// marked -1), the scopes and their counts, the chosen class shown again after counting, and the
// guardians kept for their summons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/RessourcesRencontreImp.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor::test {
namespace {

// Session held in plain fields, which the tests set between calls. Session numbers passed in are
// ignored. Liste is handed out by reference, so filling, counting and checking all work on the
// same rows.
class TRencontresFaux : public IRencontresImp {
 public:
  TNetBase* Base() override { return base; }
  std::uint32_t SessionCourante() override { return 1; }
  std::uint32_t ClasseChoisie() override { return Classe; }
  std::vector<std::uint32_t> ElevesAvecRencontre(std::uint32_t) override { return Rencontres; }
  std::vector<std::uint32_t> ClassesDeSession(std::uint32_t) override { return Classes; }
  std::vector<std::int32_t> LignesElevesSelectionnees() override { return Selection; }
  std::int32_t ColonneTriEleves() override { return ColEleveNom; }
  // Only flag 8 has an answer. It is the flag of scope 2, while scope 1 has 4, so a count in
  // another scope finds nobody.
  std::vector<std::uint32_t> Professeurs(std::uint8_t d, std::uint8_t) override { return d == 8 ? Profs : std::vector<std::uint32_t>{}; }
  std::vector<std::uint32_t> Responsables(std::uint8_t d) override { return d == 8 ? Resp : std::vector<std::uint32_t>{}; }
  TListeElevesRencontre& ListeEleves() override { return Liste; }
  // The gathering reads no meeting record.
  std::optional<TSessionRencontreImp> Session(std::uint32_t) override { return std::nullopt; }
  std::vector<TRencontreImp> RencontresProfesseur(std::uint32_t, std::uint32_t) override { return {}; }
  std::vector<TRencontreImp> RencontresResponsable(std::uint32_t, std::uint32_t) override { return {}; }
  std::vector<TRencontreImp> RencontresEleve(std::uint32_t, std::uint32_t) override { return {}; }
  std::string SalleProfesseur(std::uint32_t, std::uint32_t) override { return {}; }

  TNetBase* base = nullptr;
  std::uint32_t Classe = 0;
  std::vector<std::uint32_t> Rencontres, Classes, Profs, Resp;
  std::vector<std::int32_t> Selection;
  TListeElevesRencontre Liste;
};

// Works on a real base in a directory of its own. The tests add students and guardians through the
// helpers, then pass r to the static functions.
class RessourcesRencontreImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    // The process number and the test name keep parallel runs from sharing a base file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-rencontre-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "rencontre.ZOK");
    // A failed assertion here ends SetUp and the test body is not run, so r.base is not used while
    // still null.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 1, 2, 2, 1), Ecole))
        << Ecole.Erreur;
    r.base = Base;
  }
  // Creates a student and, unless classe is 0, makes it a member of that class; returns the
  // student's number.
  std::uint32_t Eleve(const std::string& nom, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &res));
    Liberer(res);
    // The creation leaves the table's cursor on the new record, so the number is read at once,
    // before another order is issued.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) {
      // The former result has been released, so the pointer is cleared before it is passed again.
      res = nullptr;
      EXPECT_TRUE(CreerRelationRessourceEleve(Base, classe, n, GenreClasse, &res));
      Liberer(res);
    }
    return n;
  }
  std::uint32_t Responsable(const std::string& nom) {
    TypeResponsable g;
    TAccesResponsables::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 20, nom);
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(CreerResponsableSurModele(Base, g, &res));
    Liberer(res);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  // One record links a student to both guardians, with a summons flag for each; 0 stands for no
  // guardian.
  void Lier(std::uint32_t eleve, std::uint32_t r1, bool c1, std::uint32_t r2, bool c2) {
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = r1, l.Responsable1Convoque = c1 ? 1 : 0;
    l.Responsable2 = r2, l.Responsable2Convoque = c2 ? 1 : 0;
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(Base, l, &res));
    Liberer(res);
  }
  std::vector<std::pair<std::uint32_t, std::int32_t>> Liste() const {
    std::vector<std::pair<std::uint32_t, std::int32_t>> v;
    for (const auto& l : r.Liste.Lignes) v.emplace_back(l.Eleve, l.SansResponsable);
    return v;
  }
  TRencontresFaux r;
};

TEST_F(RessourcesRencontreImp, MeetingsFirstThenClassMembersEachOnceMarkedWithoutGuardian) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  EXPECT_FALSE(TListeRessourcesRencontreImp::ExisteEleveSansResponsable(r));  // no list yet
  // An empty session: nothing, counts 0, 0, 0.
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  EXPECT_TRUE(r.Liste.Lignes.empty());
  EXPECT_EQ(TListeRessourcesRencontreImp::CompterRessources(r, GenreRencontreEleves)[2][0], 0);

  const std::uint32_t a = Eleve("ARNAUD", c1), b = Eleve("BLANC", c1), d = Eleve("DUVAL", c2);
  const std::uint32_t g = Responsable("PARENT");
  Lier(b, g, true, 0, false);
  // a comes up three times, twice by meeting and once as a member of c1, and must be listed once.
  r.Rencontres = {a, a};  // a has a meeting (and no guardian)
  r.Classes = {c1};
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  // a has no guardian either, yet keeps 0: the mark goes to students found as class members, and a
  // was already listed through its meeting.
  EXPECT_EQ(Liste(), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{a, 0}, {b, 0}}));
  EXPECT_FALSE(TListeRessourcesRencontreImp::ExisteEleveSansResponsable(r));

  r.Classes = {c1, c2};
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  // d is found through its class alone and has no guardian, so it gets -1 and turns the check
  // below true.
  EXPECT_EQ(Liste(), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{a, 0}, {b, 0}, {d, -1}}));
  EXPECT_TRUE(TListeRessourcesRencontreImp::ExisteEleveSansResponsable(r));

  // The chosen class: its meetings and members only.
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, c2);
  // a disappears although its meeting is still in Rencontres, because it belongs to c1 and not to
  // the class asked for.
  EXPECT_EQ(Liste(), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{d, -1}}));
}

TEST_F(RessourcesRencontreImp, ScopesCountAndTheChosenClassIsShownAgainAfterCounting) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t a = Eleve("ARNAUD", c1), b = Eleve("BLANC", c2);
  r.Classes = {c1, c2};
  r.Classe = c2;
  r.Selection = {1, 7};  // a row past the end is skipped
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, c2);
  // Counting goes through the shared list, which is why the chosen class has to be put back
  // afterwards. Expected are 1 selected row inside the list, 1 student in c2 and 2 in the session.
  const auto comptes = TListeRessourcesRencontreImp::CompterRessources(r, GenreRencontreEleves);
  EXPECT_EQ(comptes[0][0], 1);
  EXPECT_EQ(comptes[1][0], 1);
  EXPECT_EQ(comptes[2][0], 2);
  // If counting left the whole session in the list, there would be two rows here.
  EXPECT_EQ(Liste(), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{b, -1}}));
  TTableRessourcesImp t;
  // Scope 2 takes in both classes although c2 is the chosen one; the size of 1 checked below shows
  // that the class view survives this call too.
  TListeRessourcesRencontreImp::AjouterEleves(r, 2, t);
  ASSERT_EQ(t.Nombre(), 2);
  EXPECT_EQ(t.GetNumero(0), a);
  EXPECT_EQ(t.GetGenre(0), GenreImpEleve);
  EXPECT_EQ(Liste().size(), 1u);
  // Teachers and guardians by the scope's flag; another kind counts nothing.
  r.Profs = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  EXPECT_EQ(TListeRessourcesRencontreImp::CompterRessources(r, GenreRencontreProfesseurs)[2][0], 2);
  EXPECT_EQ(TListeRessourcesRencontreImp::CompterRessources(r, GenreRencontreProfesseurs)[0][0], 0);
  EXPECT_EQ(TListeRessourcesRencontreImp::CompterRessources(r, 9)[2][0], 0);
  EXPECT_EQ(TListeRessourcesRencontreImp::DrapeauDeChoix(1), 4);
  // A scope without a flag gives 0 instead of failing.
  EXPECT_EQ(TListeRessourcesRencontreImp::DrapeauDeChoix(5), 0);
}

TEST_F(RessourcesRencontreImp, GuardiansAreKeptForASummonsOfAStudentOfTheSession) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t a = Eleve("ARNAUD", c1), b = Eleve("BLANC", c1), d = Eleve("DUVAL", c2);
  const std::uint32_t horsSession = Responsable("HORS"), deuxieme = Responsable("SECOND"), jamais = Responsable("NON");
  Lier(d, horsSession, true, 0, false);          // summoned, but for a class not in the session
  Lier(a, deuxieme, false, jamais, false);       // first guardian of a, not summoned
  Lier(b, jamais, false, deuxieme, true);        // summoned second guardian of b
  r.Classes = {c1};
  TTableRessourcesImp t;
  for (std::uint32_t g : {horsSession, deuxieme, jamais}) t.Ajouter(g, GenreImpResponsable);
  // The table is cut down in place. One summons for a student of the session is enough, from
  // either position in the record: deuxieme stays through b although a's record does not summon
  // it. jamais is linked twice but never summoned, and horsSession is summoned only for d, whose
  // class is not in the session.
  TListeRessourcesRencontreImp::FiltrerResponsables(r, t, 1);
  ASSERT_EQ(t.Nombre(), 1);
  EXPECT_EQ(t.GetNumero(0), deuxieme);
}

}  // namespace
}  // namespace brevanor::test
