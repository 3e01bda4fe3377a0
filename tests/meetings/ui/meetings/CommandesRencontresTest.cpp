// The main menu's meeting session commands over a product base: the session dialog opened in
// the command's mode on the current session, the deletion asked first, and the slot's other
// commands relayed to the one installed before.
#include <gtest/gtest.h>

#include "app/application/menus/MenusModele.h"
#include "meetings/ui/meetings/CommandesRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/people/RelationsRessourceEleve.h"

namespace brevanor::test {
namespace {

// Records the mode of each session dialog and accepts it, so a test can run the menu commands
// without a window and then compare the modes with those it sent. The questions, messages and
// titles the tests read come from the base double, where Reponse is the user's answer to a
// deletion.
struct TServicesCommandes : TServicesRencontresEssai {
  std::vector<int> Modes;
  bool DialogueSession(std::uint8_t mode) override { return Modes.push_back(mode), true; }
};

// Plays the command set that held the slot earlier and counts the calls that reach it. It
// overrides a single command, one that the session commands are expected to hand on.
struct TCommandesAvant : ICommandesConseilsRencontres {
  int Relayees = 0;
  bool NettoyerRessourcesConvoquees(const TCommandeMenu&) override { return ++Relayees, true; }
};

using CommandesRencontres = EssaiRencontres;

TEST_F(CommandesRencontres, TheMenuOpensTheDialogInItsModeDeletesAfterAskingAndRelaysTheRest) {
  const std::uint32_t a = Session("A"), b = Session("B");
  TServicesCommandes services;
  auto avant = std::make_unique<TCommandesAvant>();
  // The raw pointer is taken before the move, because ownership then passes to commandes. It stays
  // usable as long as commandes lives, which is to the end of the test.
  TCommandesAvant* installe = avant.get();
  TCommandesSessionsRencontre commandes([this] { return Base; }, std::move(avant), &services);
  TElementMenu element;
  // No current session: nothing to change.
  EXPECT_FALSE(commandes.ModifierSessionRencontre(TCommandeMenu{element, 1}));
  ChoisirSessionRencontre(Base, b);
  for (const int mode : {1, 2, 3}) EXPECT_TRUE(commandes.ModifierSessionRencontre(TCommandeMenu{element, mode}));
  EXPECT_EQ(services.Modes, (std::vector<int>{1, 2, 3}));
  services.Reponse = false;
  // A "no" to the question makes the command return false and leaves b in place. The "yes" below
  // deletes b, the current session, and must not touch a.
  EXPECT_FALSE(commandes.SupprimerSessionRencontre(TCommandeMenu{element}));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, b));
  services.Reponse = true;
  EXPECT_TRUE(commandes.SupprimerSessionRencontre(TCommandeMenu{element}));
  EXPECT_FALSE(TSessionRencontre::Existe(Base, b));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, a));
  EXPECT_TRUE(commandes.NettoyerRessourcesConvoquees(TCommandeMenu{element}));
  EXPECT_EQ(installe->Relayees, 1);
  // The selected meetings: locked from the menu (mode 1, the selection), then deleted.
  ChoisirSessionRencontre(Base, a);
  const std::uint32_t m = Rencontre(a, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  DefinirSelectionRencontres(Base, {m});
  // The selection set just above is used by the four commands that follow. It has to survive the
  // refused deletion, since it is not set again before the unlocking and the second deletion.
  EXPECT_TRUE(commandes.ModifierEtatRencontres(TCommandeMenu{element, 1, 1}));
  EXPECT_EQ(ArticleRencontre(m).Etat, EtatRencontreVerrouilleDure);
  EXPECT_FALSE(commandes.SupprimerRencontres(TCommandeMenu{element})) << "a red lock stays";
  // Mode 2 takes the meeting out of the hard lock, which is what lets the same deletion succeed on
  // the next line.
  EXPECT_TRUE(commandes.ModifierEtatRencontres(TCommandeMenu{element, 2, 1}));
  EXPECT_TRUE(commandes.SupprimerRencontres(TCommandeMenu{element}));
  EXPECT_FALSE(TRencontre::Existe(Base, m));
}

// The genre shown with its selection, and the dialogs' answers.
struct TServicesCreation : TServicesRencontresEssai {
  std::uint8_t Genre = 0;
  std::vector<std::uint32_t> Selection, Eleves, Professeurs, Proposes;
  std::uint8_t OptionChoisie = 0;  // 0: the guardians' question cancelled
  std::vector<std::uint32_t> ClassesDemandees, ElevesDemandes;
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  // Answers for the displayed genre alone, so a command that asked for another page's selection
  // would get an empty list and create nothing.
  std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t g) override {
    return g == Genre ? Selection : std::vector<std::uint32_t>{};
  }
  int OngletsMontres = 0;
  void MontrerOngletRencontres() override { ++OngletsMontres; }
  bool ChoisirElevesRencontre(std::uint32_t classe, std::vector<std::uint32_t>& eleves) override {
    ClassesDemandees.push_back(classe);
    eleves = Eleves;
    // An empty list stands for a cancelled dialog, here and in the teachers' dialog below.
    return !eleves.empty();
  }
  bool ChoisirProfesseursRencontre(const std::vector<std::uint32_t>& proposes,
                                   std::vector<std::uint32_t>& professeurs) override {
    Proposes = proposes;
    professeurs = Professeurs;
    return !professeurs.empty();
  }
  bool ChoisirResponsablesSurCreation(std::uint32_t eleve, std::uint8_t& option) override {
    // The student is noted before the answer is decided, so a cancelled question is counted too.
    ElevesDemandes.push_back(eleve);
    if (OptionChoisie == 0) return false;
    option = OptionChoisie;
    return true;
  }
};

class CreationRencontresMenu : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    S = Session("Octobre");
    ChoisirSessionRencontre(Base, S);
  }
  bool Creer() {
    // A new command set is built for each call, with no earlier set to relay to. What carries over
    // from one creation to the next therefore lives in Base and Services.
    TCommandesSessionsRencontre commandes([this] { return Base; }, nullptr, &Services);
    TElementMenu element;
    return commandes.CreerNouvelleRencontre(TCommandeMenu{element});
  }
  TypeResponsablesEleve Responsables(std::uint32_t eleve) {
    TypeResponsablesEleve re;
    // EXPECT is used because ASSERT cannot return from a function that yields a value. A 0 means
    // that the student has no guardians record.
    EXPECT_NE(TResponsablesEleve::PourEleve(Base, eleve, &re), 0u);
    return re;
  }
  // Each meeting of the selection as (student, teacher, guardians).
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>> Selectionnees() {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>> v;
    for (const std::uint32_t m : SelectionRencontres(Base)) {
      const TypeRencontre a = ArticleRencontre(m);
      // Checked on each meeting read, so any test that calls this helper also verifies that the
      // menu marks its meetings as made by hand.
      EXPECT_EQ(a.CreationManuelle, 1);
      v.emplace_back(a.PointeurEleve, a.PointeurProfesseur, ResponsablesDeRencontre(Base, m));
    }
    return v;
  }
  std::uint32_t S = 0;
  TServicesCreation Services;
};

TEST_F(CreationRencontresMenu, EachPageAsksForTheOtherSideAndSelectsWhatItMade) {
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  const std::uint32_t e0 = Ecole.Eleves[0], e1 = Ecole.Eleves[1];
  // Both records are read before any order changes them; they give the guardian numbers expected
  // on all three pages.
  const TypeResponsablesEleve r0 = Responsables(e0), r1 = Responsables(e1);
  ContexteRencontres(Base).ClasseRencontreCourante = TRelationRessourceEleve::ClasseDEleve(Base, e0);

  // The teachers' page: the students chosen among the class filter's, both guardians each.
  Services.Genre = GenreProfesseursRencontre, Services.Selection = {p0}, Services.Eleves = {e0, e1};
  ASSERT_TRUE(Creer());
  EXPECT_EQ(Services.ClassesDemandees, std::vector<std::uint32_t>{ContexteRencontres(Base).ClasseRencontreCourante});
  using L = std::vector<std::uint32_t>;
  // One teacher with two students makes two meetings, and the selection holds exactly those.
  EXPECT_EQ(Selectionnees().size(), 2u);
  for (const auto& [eleve, professeur, responsables] : Selectionnees()) {
    EXPECT_EQ(professeur, p0);
    const TypeResponsablesEleve& re = eleve == e0 ? r0 : r1;
    EXPECT_EQ(responsables, (L{re.Responsable1, re.Responsable2}));
  }
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 2u) << "the card shows them";

  // The students' page, one student met separately: the guardians asked, only the second one.
  TResultatParCode* r = nullptr;
  // From here on e1's guardians are met separately, which is what brings up the guardians'
  // question. It is done after the first page so that the meetings above get both guardians
  // without being asked.
  ASSERT_TRUE(ModifierResponsablesEleveNumero(Base, TResponsablesEleve::PourEleve(Base, e1),
                                              "TOrdreModifierRencontresSepareesResponsablesEleve", 1, &r));
  delete r;
  Services.Genre = GenreElevesRencontre, Services.Selection = {e1}, Services.Professeurs = {p1};
  Services.OptionChoisie = 0;
  EXPECT_FALSE(Creer()) << "the guardians' question cancelled";
  Services.OptionChoisie = 2;
  ASSERT_TRUE(Creer());
  // Two entries, one for the cancelled attempt and one for the answered one; the teachers' page
  // added none.
  EXPECT_EQ(Services.ElevesDemandes, (L{e1, e1}));
  // The meeting of e1 with p0 comes from the teachers' page above, so this result depends on the
  // order of the steps.
  EXPECT_EQ(std::ranges::find(Services.Proposes, p0), Services.Proposes.end()) << "e1 already meets p0";
  // Checked first because a number of 0 would not be in the list anyway, and the next check would
  // then pass without proving anything.
  ASSERT_NE(TAccesProfesseurs::NumeroNonDesigne(Base), 0u);
  EXPECT_EQ(std::ranges::find(Services.Proposes, TAccesProfesseurs::NumeroNonDesigne(Base)), Services.Proposes.end())
      << "the not-designated teacher is nobody to meet";
  EXPECT_EQ(Selectionnees(), (std::vector<std::tuple<std::uint32_t, std::uint32_t, L>>{{e1, p1, {r1.Responsable2}}}));
  // The answer 2 served for that creation and was not written back to the shared option, which
  // still reads 3.
  EXPECT_EQ(ContexteRencontres(Base).OptionResponsablesRencontre, 3) << "the option is left as it was";

  // The guardians' page: the guardian's student of the class filter, both guardians.
  Services.Genre = GenreResponsablesRencontre, Services.Selection = {r0.Responsable1}, Services.Professeurs = {p1};
  ASSERT_TRUE(Creer());
  EXPECT_EQ(Selectionnees(), (std::vector<std::tuple<std::uint32_t, std::uint32_t, L>>{
                                 {e0, p1, {r0.Responsable1, r0.Responsable2}}}));
}

TEST_F(CreationRencontresMenu, NoTeacherLeftToMeetTellsSoAndOtherPagesDoNothing) {
  const std::uint32_t e0 = Ecole.Eleves[0];
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base);
  (void)TAccesProfesseurs::PourChaque(Base, 1, [&](std::uint32_t p) {
    // Each teacher visited, apart from the empty record, gets a meeting with e0, which leaves
    // nobody to propose.
    if (p != vide) Rencontre(S, e0, p);
    return false;
  });
  // A teacher is ready as the dialog's answer, so if the dialog were opened the creation could go
  // ahead. The false result must therefore come from the check made before it.
  Services.Genre = GenreElevesRencontre, Services.Selection = {e0}, Services.Professeurs = {Ecole.Professeurs[0]};
  EXPECT_FALSE(Creer());
  EXPECT_EQ(Services.Messages, std::vector<std::string>{TraduireOuCle("WinAffRencontreLesResponsablesRencontrent")});
  EXPECT_EQ(Services.Titres, std::vector<std::string>{TraduireOuCle("WinAffRencontreCreationImpossible")});
  EXPECT_TRUE(Services.Proposes.empty()) << "the dialog is not opened";
  // Counted after the setup meetings, so the final comparison sees only what the refused creations
  // below might add.
  const std::size_t avant = TRencontre::RencontresDeSession(Base, S).size();
  for (const std::uint8_t g : {std::uint8_t{0}, GenreRencontres}) {
    Services.Genre = g, Services.Selection = {e0};
    EXPECT_FALSE(Creer()) << int(g);
  }
  ChoisirSessionRencontre(Base, 0);
  // The page, the selection and the chosen student would all allow a creation, so the missing
  // session is the one reason left for the refusal.
  Services.Genre = GenreProfesseursRencontre, Services.Selection = {Ecole.Professeurs[0]}, Services.Eleves = {e0};
  EXPECT_FALSE(Creer()) << "no session";
  EXPECT_EQ(TRencontre::RencontresDeSession(Base, S).size(), avant);
}

TEST_F(CreationRencontresMenu, TheSelectedTeachersMeetingsAreExtractedFromTheMenuThenTheMeetingsTabShown) {
  const std::uint32_t p0 = Ecole.Professeurs[0];
  // The second meeting differs in both student and teacher, so it must stay out of an extraction
  // made for p0.
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], p0), b = Rencontre(S, Ecole.Eleves[1], Ecole.Professeurs[1]);
  Services.Genre = GenreProfesseursRencontre, Services.Selection = {p0};
  TCommandesSessionsRencontre commandes([this] { return Base; }, nullptr, &Services);
  TElementMenu element;
  ASSERT_TRUE(commandes.ExtraireRencontresDeSelection(TCommandeMenu{element, 1}));
  EXPECT_EQ(ArticleRencontre(a).Extraite, 1);
  EXPECT_EQ(ArticleRencontre(b).Extraite, 0);
  // The tab is shown once for the whole command.
  EXPECT_EQ(Services.OngletsMontres, 1);
}

}  // namespace
}  // namespace brevanor::test
