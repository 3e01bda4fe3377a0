// The student actions on a school built by the product's orders (two classes of two parts each,
// one group of both classes), its students made by the student orders, "today" given by the
// context's clock: the birth date, sex and name edits on the edited row's student and on the
// creation line, the change of class of a selection (no per-student question, one transaction),
// the deletion and removals with their questions, the additions through parts and the group a
// display targets, and the refusals of a base open for consultation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Dates.h"
#include "ui/resources/models/ActionsEleves.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class TaeDialoguesEssai : public IDialoguesActionsEleves {
 public:
  bool ConsultationSeule() override { return Consultation; }
  void Bip() override { ++Bips; }
  void Informer(const std::string& texte, const std::string& titre) override {
    Messages.push_back(texte);
    Titres.push_back(titre);
    if (LeverSurMessage) throw std::runtime_error("message");
  }
  bool Demander(const std::string& texte) override {
    Questions.push_back(texte);
    return Reponse;
  }
  bool ChoisirClasse(std::uint32_t& classe) override {
    ++Dialogues;
    classe = Classe;
    return Classe != 0;
  }
  bool ChoisirRegime(bool, std::uint32_t& regime) override {
    ++Dialogues;
    regime = Regime;
    return Regime != 0;
  }
  // The class-change service's own questions, counted; the change itself the default's.
  bool ChangerClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecQuestions) override {
    if (avecQuestions) ++FichesClasse;
    return IDialoguesActionsEleves::ChangerClasse(base, eleve, classe, avecQuestions);
  }
  bool SelectionnerEleves(const TCibleAjoutEleves&, std::vector<std::uint32_t>& eleves) override {
    ++Dialogues;
    eleves = Choisis;
    return true;
  }
  bool Consultation = false, Reponse = true, LeverSurMessage = false;
  int Bips = 0, Dialogues = 0, FichesClasse = 0;
  std::uint32_t Classe = 0, Regime = 0;
  Numeros Choisis;
  std::vector<std::string> Messages, Titres, Questions;
};

class TaeServicesEssai : public IServicesListeElevesRessources {
 public:
  std::vector<std::uint32_t> SelectionAffichageEleves() override { return Selection; }
  std::vector<std::uint32_t> Selection;
};

class ActionsElevesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-aeactions-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Contexte.DefinirHorloge([this] { return Aujourdhui + 0.6; });
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "eleves.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 2, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    A = Ecole.Classes[0];
    B = Ecole.Classes[1];
    for (std::uint32_t p : Ecole.Parties) (TAccesPartiesDeClasse::GetClasse(Base, p) == A ? PartiesA : PartiesB).push_back(p);
    Martin = Eleve("Martin", "Luc", A);
    Bernard = Eleve("Bernard", "Eva", A);
    Durand = Eleve("Durand", "Zoé", A);
    Petit = Eleve("Petit", "Ana", 0);
    Contenu = std::make_unique<TContenuListeElevesRessources>(Base, &Services);
    Actions = std::make_unique<TActionsEleves>(*Contenu, Dialogues);
  }
  void TearDown() override {
    Actions.reset();
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) EXPECT_TRUE(CreerRelationRessourceEleve(Base, classe, n, 2));
    return n;
  }
  TypeEleve Lire(std::uint32_t e) {
    TypeEleve a;
    EXPECT_TRUE(TEleve::LireArticle(Base, e, a));
    return a;
  }
  std::uint32_t Classe(std::uint32_t e) { return TRelationRessourceEleve::ClasseDEleve(Base, e); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  double Aujourdhui = platform::EncoderDate(2026, 6, 2);
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TaeServicesEssai Services;
  TaeDialoguesEssai Dialogues;
  std::unique_ptr<TContenuListeElevesRessources> Contenu;
  std::unique_ptr<TActionsEleves> Actions;
  std::uint32_t A = 0, B = 0, Martin = 0, Bernard = 0, Durand = 0, Petit = 0;
  std::vector<std::uint32_t> PartiesA, PartiesB;
};

TEST_F(ActionsElevesEssai, LaDateDeNaissanceDAujourdhuiNEnEstPasUneEtLAvenirEstRefuse) {
  ASSERT_TRUE(Actions->TerminerDateNaissance(Martin, platform::EncoderDate(2011, 4, 1)).Acceptee);
  EXPECT_EQ(Lire(Martin).Date, platform::EncoderDate(2011, 4, 1));
  // Today: no date.
  EXPECT_TRUE(Actions->TerminerDateNaissance(Martin, Aujourdhui).Acceptee);
  EXPECT_EQ(Lire(Martin).Date, 0.0);
  EXPECT_EQ(Actions->DateInitiale(Martin), Aujourdhui);
  // Tomorrow: a beep and the date followed by the refusal; nothing stored.
  const TReponseEditionEleve r = Actions->TerminerDateNaissance(Martin, Aujourdhui + 1);
  EXPECT_FALSE(r.Acceptee);
  EXPECT_FALSE(r.Continuer);
  EXPECT_EQ(Dialogues.Bips, 1);
  ASSERT_EQ(Dialogues.Messages.size(), 1u);
  EXPECT_EQ(Dialogues.Messages[0], platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, Aujourdhui + 1) +
                                       " " + TraduireOuCle("WinAffEleveNEstPasDateValide"));
  EXPECT_EQ(Lire(Martin).Date, 0.0);
  // The creation line keeps the pending date and goes on.
  const TReponseEditionEleve c = Actions->TerminerDateNaissance(0, platform::EncoderDate(2012, 1, 9));
  EXPECT_TRUE(c.Continuer);
  EXPECT_EQ(Contenu->Creation.Date, platform::EncoderDate(2012, 1, 9));
}

TEST_F(ActionsElevesEssai, LaLigneDeCreationCreeLEleveParSonSexe) {
  Contenu->Filtre = {FiltreElevesClasses, ChoixFiltreAvec};
  EXPECT_FALSE(Actions->TerminerNom(0, "").Acceptee);  // an empty name is refused
  EXPECT_TRUE(Actions->TerminerNom(0, "Roux").Continuer);
  EXPECT_TRUE(Actions->TerminerPrenom(0, "Léa").Continuer);
  // A sex other than M or F: the text and the refusal; nothing created.
  const std::uint32_t avant = TEleve::Nombre(Base);
  EXPECT_FALSE(Actions->TerminerSexeCreation("X").Acceptee);
  EXPECT_EQ(Dialogues.Messages.back(), "X " + TraduireOuCle("WinAffEleveNEstPasValide"));
  EXPECT_EQ(Dialogues.Bips, 1);
  EXPECT_EQ(TEleve::Nombre(Base), avant);
  ASSERT_TRUE(Actions->TerminerSexeCreation(" f ").Acceptee);
  ASSERT_EQ(TEleve::Nombre(Base), avant + 1);
  const std::uint32_t roux = TEleve::ChercherNomPrenomDate(Base, "Roux", "Léa", 0);
  ASSERT_NE(roux, 0u);
  EXPECT_EQ(Lire(roux).Sexe, 1);
  EXPECT_EQ(Lire(roux).EstExtrait, 1);
  EXPECT_EQ(Contenu->Filtre.Choix, ChoixFiltreAucun);  // "with a class" is stale for a new student
  EXPECT_EQ(Contenu->Creation.Nom.Longueur, 0);
  // The same student again: refused by the base.
  (void)Actions->TerminerNom(0, "Roux");
  (void)Actions->TerminerPrenom(0, "Léa");
  EXPECT_FALSE(Actions->TerminerSexeCreation("F").Acceptee);
  EXPECT_EQ(Dialogues.Messages.back(), TraduireOuCle("WinAffEleveDejaDansListe"));
}

TEST_F(ActionsElevesEssai, LesEditionsPortentSurLEleveDeLaLigneEditee) {
  // Martin is selected and current; the edited row is Durand's.
  Services.Selection = {Martin};
  ASSERT_TRUE(TEleve::Table(Base)->AllerA(Martin));
  ASSERT_TRUE(Actions->TerminerNom(Durand, "Dupré").Acceptee);
  EXPECT_EQ(eleve::Texte(Base, Durand, eleve::TexteEleve::Nom), "Dupré");
  EXPECT_EQ(eleve::Texte(Base, Martin, eleve::TexteEleve::Nom), "Martin");
  ASSERT_TRUE(Actions->TerminerPrenom(Durand, "Zélie").Acceptee);
  EXPECT_EQ(eleve::Texte(Base, Durand, eleve::TexteEleve::Prenom), "Zélie");
  EXPECT_EQ(eleve::Texte(Base, Martin, eleve::TexteEleve::Prenom), "Luc");
  const std::uint8_t sexeMartin = Lire(Martin).Sexe, sexeDurand = Lire(Durand).Sexe;
  ASSERT_TRUE(Actions->BasculerSexe(Durand).Acceptee);
  EXPECT_NE(Lire(Durand).Sexe, sexeDurand);
  EXPECT_EQ(Lire(Martin).Sexe, sexeMartin);
  // A name another student has (same first name and date): refused, the old name kept.
  ASSERT_TRUE(Actions->TerminerPrenom(Bernard, "Zélie").Acceptee);
  EXPECT_FALSE(Actions->TerminerNom(Bernard, "Dupré").Acceptee);
  EXPECT_EQ(eleve::Texte(Base, Bernard, eleve::TexteEleve::Nom), "Bernard");
  EXPECT_EQ(Dialogues.Messages.back(), TraduireOuCle("WinAffEleveDejaDansListe"));
  // A name cut to 25 characters.
  ASSERT_TRUE(Actions->TerminerNom(Petit, std::string(30, 'x')).Acceptee);
  EXPECT_EQ(eleve::Texte(Base, Petit, eleve::TexteEleve::Nom), std::string(25, 'x'));
}

TEST_F(ActionsElevesEssai, LeChangementDeClasseDePlusieursElevesNeQuestionnePasChacun) {
  Contenu->Filtre = {FiltreElevesClasses, ChoixFiltreSans};
  Dialogues.Classe = B;  // a class with parts
  Actions->ModifierClasseSelection({Martin, Bernard, Petit});
  EXPECT_EQ(Dialogues.FichesClasse, 0);
  EXPECT_EQ(Classe(Martin), B);
  EXPECT_EQ(Classe(Bernard), B);
  EXPECT_EQ(Classe(Petit), B);
  EXPECT_EQ(Contenu->Filtre.Choix, ChoixFiltreAucun);
  // One student: the class-change service asks its own.
  Dialogues.Classe = A;
  Actions->ModifierClasseSelection({Martin});
  EXPECT_EQ(Dialogues.FichesClasse, 1);
  EXPECT_EQ(Classe(Martin), A);
  // The empty class takes the class away.
  Dialogues.Classe = TAccesClasses::NumeroVide(Base);
  Actions->ModifierClasseSelection({Bernard});
  EXPECT_EQ(Classe(Bernard), 0u);
}

TEST_F(ActionsElevesEssai, UneExceptionPendantLeChangementDeClasseDefaitToutLeChangement) {
  // Durand's change is refused (he is gone) and its message raises: Martin's change goes too.
  ASSERT_TRUE(TEleve::Supprimer(Base, Durand, false));
  Dialogues.Classe = B;
  Dialogues.LeverSurMessage = true;
  EXPECT_THROW(Actions->ModifierClasseSelection({Martin, Durand}), std::runtime_error);
  EXPECT_EQ(Classe(Martin), A);
}

TEST_F(ActionsElevesEssai, LaSuppressionEtLesRetraitsDemandentLeurQuestion) {
  Dialogues.Reponse = false;
  Actions->SupprimerElevesSelectionnes({Petit});
  EXPECT_TRUE(TEleve::Existe(Base, Petit));
  ASSERT_EQ(Dialogues.Questions.size(), 1u);
  EXPECT_EQ(Dialogues.Questions[0], TraduireOuCle("WinEleveVoulezVousSupprimerSelec"));
  Actions->SupprimerElevesSelectionnes({});
  EXPECT_EQ(Dialogues.Questions.size(), 1u);  // nothing asked for an empty selection
  Dialogues.Reponse = true;
  Actions->SupprimerElevesSelectionnes({Petit});
  EXPECT_FALSE(TEleve::Existe(Base, Petit));
  // A delegate's removal from his class says he loses the status first.
  ASSERT_TRUE(TEleve::Table(Base)->AllerA(Martin));
  ASSERT_TRUE(TEleve::ChangerStatutDelegue(Base, true, false, false));
  EXPECT_TRUE(Actions->EnleverEleveDeSaClasse(Martin));
  EXPECT_EQ(Dialogues.Questions.back(),
            TraduireOuCle("WinEleveSupprimerDelegues") + " " + TraduireOuCle("WinEleveSupprimerEleveDeSaClasse"));
  EXPECT_EQ(Classe(Martin), 0u);
  // Parts: the student joins after the question; a second time is refused with its title.
  EXPECT_TRUE(Actions->AjouterEleveALaPartie(Bernard, PartiesA[0]));
  EXPECT_NE(TRelationRessourceEleve::Numero(Base, 3, PartiesA[0], Bernard), 0u);
  EXPECT_FALSE(Actions->AjouterEleveALaPartie(Bernard, PartiesA[0]));
  EXPECT_EQ(Dialogues.Titres.back(), TraduireOuCle("WinAffEleveAjoutImpossible"));
  EXPECT_TRUE(Actions->EnleverEleveDeLaPartie(Bernard, PartiesA[0]));
  EXPECT_EQ(TRelationRessourceEleve::Numero(Base, 3, PartiesA[0], Bernard), 0u);
  EXPECT_EQ(Dialogues.Questions.back(), TraduireOuCle("WinEleveSupprimerEleveDeLaPartie"));
}

TEST_F(ActionsElevesEssai, LeGroupeCibleEtLesAjoutsParLesParties) {
  const std::uint32_t g = Ecole.Groupes[0];
  const std::uint32_t relationA = TRelationGroupeComposante::Numero(Base, g, 2, A);
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, g, PartiesA[0], 3, nullptr));
  const std::uint32_t relationPartie = TRelationGroupeComposante::Numero(Base, g, 3, PartiesA[0]);
  struct Cas {
    TEtatAffichageGroupes Etat;
    std::uint32_t Groupe;
    bool Plusieurs, Refus;
  };
  const Cas cas[] = {
      {{false, {g}}, 0, false, false},                                       // not the group display
      {{true, {}}, 0, false, false},                                         // nothing selected
      {{true, {g}}, g, false, true},                                         // a group row
      {{true, {g | relationA << 16}}, g, false, true},                       // a class component
      {{true, {g | relationPartie << 16}}, g, false, false},                 // one class part
      {{true, {g | relationPartie << 16, g}}, g, true, true},                // several items
      {{true, {g, g}, true, g, 3, PartiesA[0]}, g, true, true},              // a window, several items
      {{true, {g}, true, g, 3, PartiesA[0]}, g, false, false},               // a window with its part
      {{true, {g}, true, g, 2, A}, g, false, true},                          // a window with a class
  };
  for (const Cas& c : cas) {
    const TGroupeCibleEleves r = GroupeCibleAjoutEleves(Base, c.Etat);
    EXPECT_EQ(r.Groupe, c.Groupe);
    EXPECT_EQ(r.PlusieursElements, c.Plusieurs);
    EXPECT_EQ(r.Refus, c.Refus);
  }
  // Several items selected: refused with its message and title, no dialog.
  Actions->AjouterElevesViaParties(true, 5, GroupeCibleAjoutEleves(Base, cas[5].Etat), PartiesA[0], 3);
  EXPECT_EQ(Dialogues.Messages.back(), TraduireOuCle("WinAffEleveSelectionnerUneSeulePartieDUnGroupe"));
  EXPECT_EQ(Dialogues.Titres.back(), TraduireOuCle("WinAffEleveTitreAjoutDElevesAuGroupeViaLesParties"));
  EXPECT_EQ(Dialogues.Dialogues, 0);
  // A row other than the creation line: no dialog, nothing added.
  Dialogues.Choisis = {Bernard};
  Actions->AjouterElevesViaParties(false, 3, {}, PartiesA[1], 3);
  EXPECT_EQ(Dialogues.Dialogues, 0);
  EXPECT_EQ(TRelationRessourceEleve::Numero(Base, 3, PartiesA[1], Bernard), 0u);
  EXPECT_TRUE(Actions->Cible.Marque);
  // The creation line: the chosen students join the part.
  Actions->AjouterElevesViaParties(true, 3, {}, PartiesA[1], 3);
  EXPECT_EQ(Dialogues.Dialogues, 1);
  EXPECT_NE(TRelationRessourceEleve::Numero(Base, 3, PartiesA[1], Bernard), 0u);
  // A class target moves them to the class.
  Dialogues.Choisis = {Petit, Durand};
  Actions->AjouterElevesViaParties(true, 3, {}, B, 2);
  EXPECT_EQ(Classe(Petit), B);
  EXPECT_EQ(Classe(Durand), B);
  EXPECT_EQ(Dialogues.FichesClasse, 0);
}

TEST_F(ActionsElevesEssai, LeRegimeChoisiVaAuxElevesEtLEditionContinueDepuisLeRegimeVide) {
  const TListeGenre lignes = LignesChoixRegime(Base, false);
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes.front().first, TraduireOuCle("WinAffEleveSansRegime"));  // the empty one, first
  EXPECT_EQ(lignes.front().second, TRegime::NumeroVide(Base));
  ASSERT_EQ(Lire(Martin).InfosScolarite[0].Regime, TRegime::NumeroVide(Base));
  Dialogues.Regime = lignes[1].second;
  const TReponseEditionEleve r = Actions->EditerRegime(Martin, false);
  EXPECT_TRUE(r.Acceptee);
  EXPECT_TRUE(r.Continuer);  // from the empty regime
  EXPECT_EQ(Lire(Martin).InfosScolarite[0].Regime, lignes[1].second);
  EXPECT_FALSE(Actions->EditerRegime(Martin, false).Continuer);
  // The selection's command: every student.
  Actions->ModifierRegimeSelection({Bernard, Durand}, false);
  EXPECT_EQ(Lire(Bernard).InfosScolarite[0].Regime, lignes[1].second);
  EXPECT_EQ(Lire(Durand).InfosScolarite[0].Regime, lignes[1].second);
  // Exit regimes: the empty one shown as such.
  const TListeGenre sorties = LignesChoixRegime(Base, true);
  ASSERT_FALSE(sorties.empty());
  EXPECT_NE(std::find_if(sorties.begin(), sorties.end(),
                         [](const auto& l) { return l.first == TraduireOuCle("WinAffEleveSansRegimeSortie"); }),
            sorties.end());
}

TEST_F(ActionsElevesEssai, EnConsultationChaqueCommandeRefuseAvantTouteFenetre) {
  Dialogues.Consultation = true;
  Dialogues.Classe = B;
  Dialogues.Regime = 1;
  Dialogues.Choisis = {Petit};
  Actions->ModifierClasseSelection({Martin});
  Actions->ModifierRegimeSelection({Martin}, false);
  Actions->SupprimerElevesSelectionnes({Martin});
  EXPECT_FALSE(Actions->EditerClasse(Martin).Acceptee);
  EXPECT_FALSE(Actions->EditerRegime(Martin, true).Acceptee);
  EXPECT_FALSE(Actions->EnleverEleveDeSaClasse(Martin));
  EXPECT_FALSE(Actions->AjouterEleveALaPartie(Martin, PartiesA[0]));
  Actions->AjouterElevesViaParties(true, 3, {}, B, 2);
  EXPECT_FALSE(Actions->TerminerNom(Martin, "Autre").Acceptee);
  EXPECT_FALSE(Actions->TerminerSexeCreation("M").Acceptee);
  EXPECT_EQ(Dialogues.Dialogues, 0);
  EXPECT_TRUE(Dialogues.Questions.empty());
  EXPECT_EQ(Classe(Martin), A);
  EXPECT_EQ(Classe(Petit), 0u);
  EXPECT_TRUE(TEleve::Existe(Base, Martin));
  EXPECT_EQ(eleve::Texte(Base, Martin, eleve::TexteEleve::Nom), "Martin");
}

}  // namespace
}  // namespace brevanor::test
