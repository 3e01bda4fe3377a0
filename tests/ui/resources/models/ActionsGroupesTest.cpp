// The group list's actions on a school built by the product's orders (three classes, G1 and G2
// made of classes and taking part in courses, G3 and G4 free, and the empty group): the deletion
// with its checks, question and report, the removal from courses in one transaction, the
// extraction modes, the filling's follow-up, the in-place edits and their continuation, and the
// refusals on a base open for consultation only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/reference/Contrats.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/models/ActionsGroupes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// The display side: the group display's selection, the questions (answered from a script,
// then Yes) and the notices, recorded.
class TFauxModifications : public IServicesModificationsListes {
 public:
  std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t genre) override {
    return genre == genreaffichage::Groupes ? Selection : Numeros{};
  }
  bool ConsultationSeule() override { return Consultation; }
  bool Question(const std::string& texte, bool) override {
    Questions.push_back(texte);
    if (Reponses.empty()) return true;
    const bool r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  void Information(const std::string& texte) override { Informations.push_back(texte); }
  void RemplacerSelection(std::uint8_t genre, const Numeros& elements) override {
    if (genre == genreaffichage::Groupes) Remplacee = elements;
  }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    Choix.push_back(choix);
    return Ligne;
  }
  Numeros Selection, Remplacee;
  bool Consultation = false;
  std::vector<bool> Reponses;
  std::vector<std::string> Questions, Informations;
  std::vector<TChoixListe> Choix;
  std::int32_t Ligne = 0;
};

class TFauxActions : public IServicesActionsGroupes {
 public:
  Numeros Marques() override { return Marquage; }
  void Avis(const std::string& titre, const std::string& texte) override { Avis_.push_back(titre + "|" + texte); }
  void Bip() override { ++Bips; }
  void RetirerGroupeDesFenetres(std::uint32_t groupe) override {
    Retires.push_back(groupe);
    if (LeverAuSecond && Retires.size() == 2) throw std::runtime_error("fenêtre");
  }
  std::vector<std::uint32_t> CopierSelectionFicheCours() override { return Fiche; }
  void AfficherCoursDansFiches(const Numeros& cours) override { Affiches = cours; }
  bool RemplirGroupes(const std::set<std::uint32_t>& groupes, Numeros& remplis, Numeros& aExtraire) override {
    Demandes.assign(groupes.begin(), groupes.end());
    remplis = Remplis;
    aExtraire = AExtraire;
    return !remplis.empty();
  }
  void AfficherElevesDuGroupe() override { ++ElevesAffiches; }
  Numeros Marquage, Retires, Fiche, Affiches, Demandes, Remplis, AExtraire;
  std::vector<std::string> Avis_;
  int Bips = 0, ElevesAffiches = 0;
  bool LeverAuSecond = false;
};

class ActionsGroupesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-actionsgroupes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "groupes.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(60, 2, 4, 3, 4);
    d.Groupes = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    G = Ecole.Groupes;
    for (const std::uint32_t g : G)
      ASSERT_NE(TAccesGroupes::Utilisations(Base, g, UtilisationGroupeCours), 0u) << "the school's groups take courses";
    if (TAccesGroupes::NumeroVide(Base) == 0) {
      TPossede<TOrdreDBReseauModal> defaut(
          CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupesParDefaut", TAccesGroupes::Table(Base), 0));
      Liberer(defaut->Executer());
    }
    Vide = TAccesGroupes::NumeroVide(Base);
    ASSERT_NE(Vide, 0u);
    for (const char* nom : {"G3", "G4"}) {
      ASSERT_TRUE(CreerGroupe(Base, nom));
      G.push_back(TAccesGroupes::ChercherParNom(Base, nom));
    }
    ASSERT_TRUE(SetExtraitTousGenre(Base, 1, true));
    Groupes = std::make_unique<TContexteListeGroupes>(Base, Reglages);
    Modifications.Base = Base;
    Modifications.Reglages = &Reglages;
    Modifications.Services = &Affichage;
    // Each key itself; a refusal's templates then take the places of their reasons.
    Modifications.Traduction = [](std::string_view cle) {
      const std::string texte(cle);
      if (texte.find("DeuxReferencements") != std::string::npos) return texte + "[$1|$2]";
      if (texte.find("TroisReferencements") != std::string::npos) return texte + "[$1|$2|$3]";
      if (texte.find("UnReferencement") != std::string::npos) return texte + "[$1]";
      return texte;
    };
    K.Modifications = &Modifications;
    K.Groupes = Groupes.get();
    K.Services = &Actions;
    Reglages.CritereTriGroupes = ColGroupeNom;
    RemplirListeGroupes(Groupes->ContenuListeGroupes, ColGroupeNom, RG_SaufVide | RG_Composantes, false);
  }
  void TearDown() override {
    Groupes.reset();
    std::filesystem::remove_all(Dossier);
  }
  std::uint32_t Composante(std::size_t i) const {
    return ElementGroupe(G[i], TRelationGroupeComposante::RelationsDuGroupe(Base, G[i]).front());
  }
  Numeros Lignes() const { return Groupes->ContenuListeGroupes.Contenu.RessourcesTriees(); }
  bool Existe(std::size_t i) const { return TAccesGroupes::Existe(Base, G[i]); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  Numeros G;
  std::uint32_t Vide = 0;
  TReglagesListes Reglages;
  std::unique_ptr<TContexteListeGroupes> Groupes;
  TFauxModifications Affichage;
  TFauxActions Actions;
  TContexteModificationsListes Modifications;
  TContexteActionsGroupes K;
};

TEST_F(ActionsGroupesEssai, SuppressionDesComposantesOuDeGroupesEnCours) {
  // Component rows only: nothing deleted, nothing said.
  Actions.Marquage = {Composante(0), Composante(1)};
  EXPECT_FALSE(SupprimerGroupesSelectionnes(K));
  EXPECT_TRUE(Affichage.Questions.empty());
  EXPECT_TRUE(Actions.Avis_.empty());
  // Every group in courses: only the impossibility, under its title.
  Actions.Marquage = {ElementGroupe(G[0]), ElementGroupe(G[1]), Composante(0)};
  EXPECT_FALSE(SupprimerGroupesSelectionnes(K));
  EXPECT_TRUE(Affichage.Questions.empty());
  ASSERT_EQ(Actions.Avis_.size(), 1u);
  EXPECT_EQ(Actions.Avis_[0],
            "WinAffProfesseurSuppressionImpossible|WinAffGroupeSuppressionImpossibleTousLesGroupesUnReferencement"
            "[WinAffGroupeRefGroupeParRelationCoursRessource]");
  EXPECT_TRUE(Existe(0) && Existe(1));
}

TEST_F(ActionsGroupesEssai, SuppressionAvecRefusEtQuestion) {
  // The empty group and G1 refused, G3 and G4 asked for; No keeps them.
  Actions.Marquage = {ElementGroupe(Vide), ElementGroupe(G[0]), ElementGroupe(G[2]), ElementGroupe(G[3])};
  Affichage.Reponses = {false};
  EXPECT_FALSE(SupprimerGroupesSelectionnes(K));
  ASSERT_EQ(Affichage.Questions.size(), 1u);
  EXPECT_EQ(Affichage.Questions[0],
            "WinAffGroupeSuppressionImpossiblePlusieursGroupesDeuxReferencements_DD"
            "[|WinAffGroupeRefGroupeParRelationCoursRessource]\n"
            "WinAffGroupeConfirmationSuppressionAutresGroupes_D");
  EXPECT_TRUE(Existe(2) && Existe(3));
  // Yes: those two go, the empty group and G1 stay.
  EXPECT_TRUE(SupprimerGroupesSelectionnes(K));
  EXPECT_FALSE(Existe(2) || Existe(3));
  EXPECT_TRUE(Existe(0));
  EXPECT_TRUE(TAccesGroupes::Existe(Base, Vide));
  EXPECT_TRUE(Affichage.Informations.empty());
  // One group left alone: named in the question.
  Actions.Marquage = {ElementGroupe(G[0])};
  TypeMultiEditionListeGroupes m;
  const TTraductionAction tr = [](std::string_view cle) { return std::string(cle); };
  InitialiserMultiEditionGroupes(m, {ElementGroupe(G[1]), Composante(0)}, tr);
  EXPECT_EQ(m.Groupes, (Numeros{G[1]}));
  EXPECT_EQ(m.Relations.size(), 1u);
  m.Groupes = {G[1]};
  EXPECT_EQ(ConfirmationSuppressionGroupes(m, Base).Texte, "WinAffGroupeConfirmationSuppressionUnGroupe_S");
}

TEST_F(ActionsGroupesEssai, RefusSurUneBaseEnConsultation) {
  Affichage.Consultation = true;
  Actions.Marquage = {ElementGroupe(G[2])};
  Affichage.Selection = {ElementGroupe(G[2])};
  bool continuer = true;
  EXPECT_FALSE(SupprimerGroupesSelectionnes(K));
  EXPECT_FALSE(EnleverNomGroupe(K));
  EXPECT_FALSE(RemplirGroupesSelectionnes(K));
  EXPECT_FALSE(SaisirNomGroupe(K, 0, "Nouveau"));
  EXPECT_FALSE(SaisirEffectifGroupe(K, ElementGroupe(G[2]), "12", false, continuer));
  EXPECT_FALSE(ChoisirNiveauGroupe(K, ElementGroupe(G[2])));
  EXPECT_FALSE(ChoisirContratGroupe(K, ElementGroupe(G[2])));
  EXPECT_FALSE(CelluleGroupeEditable(K, 0, ColGroupeNom));
  EXPECT_TRUE(Affichage.Questions.empty() && Affichage.Choix.empty() && Actions.Avis_.empty());
  EXPECT_TRUE(Actions.Demandes.empty());
  EXPECT_TRUE(Existe(2));
  EXPECT_EQ(TAccesGroupes::ChercherParNom(Base, "Nouveau"), 0u);
}

// The removal from courses: a failure half-way puts every group back; done, the groups and
// their courses leave the course sheets' set.
TEST_F(ActionsGroupesEssai, EnleverDesCoursEnUneTransaction) {
  Affichage.Selection = {ElementGroupe(G[0]), Composante(1)};
  Actions.LeverAuSecond = true;
  EXPECT_THROW(EnleverNomGroupe(K), std::runtime_error);
  EXPECT_TRUE(Existe(0) && Existe(1));
  EXPECT_NE(TAccesGroupes::Utilisations(Base, G[0], UtilisationGroupeCours), 0u);
  Actions.LeverAuSecond = false;
  Actions.Retires.clear();
  const std::uint32_t coursDeG1 =
      TRelationCoursRessource::GetNumeroCours(Base, TRelationCoursRessource::RelationsDeRessource(Base, 1, G[0]).front());
  Actions.Fiche = {coursDeG1, 999999};
  // No: nothing.
  Affichage.Reponses = {false};
  EXPECT_FALSE(EnleverNomGroupe(K));
  EXPECT_TRUE(Existe(0));
  EXPECT_TRUE(EnleverNomGroupe(K));
  EXPECT_EQ(Affichage.Questions.back(), "WinRessoVVEnleverNomGroupe?");
  EXPECT_EQ(Actions.Retires, (Numeros{G[0], G[1]}));
  EXPECT_FALSE(Existe(0) || Existe(1));
  EXPECT_EQ(Actions.Affiches, (Numeros{999999}));
}

TEST_F(ActionsGroupesEssai, ExtractionSelonLeMode) {
  Affichage.Selection = {ElementGroupe(G[1]), Composante(2 - 2)};  // G2 and a component of G1
  ASSERT_TRUE(SetExtraitGroupe(Base, G[3], false));
  const auto marques = [&] {
    Numeros r;
    for (const std::uint32_t g : G) r.push_back(EstExtraitGenre(Base, 1, g) ? 1 : 0);
    r.push_back(EstExtraitGenre(Base, 1, Vide) ? 1 : 0);
    return r;
  };
  ExtraireGroupes(K, 2);  // extracted and not selected: G3
  EXPECT_EQ(marques(), (Numeros{0, 0, 1, 0, 0}));
  ExtraireGroupes(K, 3);  // extracted or selected
  EXPECT_EQ(marques(), (Numeros{1, 1, 1, 0, 0}));
  ExtraireGroupes(K, 1);  // selected
  EXPECT_EQ(marques(), (Numeros{1, 1, 0, 0, 0}));
  ExtraireGroupes(K, 0);  // every group, never the empty one
  EXPECT_EQ(marques(), (Numeros{1, 1, 1, 1, 0}));
}

TEST_F(ActionsGroupesEssai, SuitesDuRemplissage) {
  Affichage.Selection = {ElementGroupe(G[0]), Composante(1), ElementGroupe(G[2])};
  // Fewer groups filled than asked: they become the selection; the students' display shown.
  Actions.Remplis = {G[0]};
  EXPECT_TRUE(RemplirGroupesSelectionnes(K));
  EXPECT_EQ(Actions.Demandes, (Numeros{G[0], G[1], G[2]}));
  EXPECT_EQ(Affichage.Remplacee, (Numeros{ElementGroupe(G[0])}));
  EXPECT_EQ(Actions.ElevesAffiches, 1);
  // Groups to extract on their own: only they stay extracted.
  Actions.Remplis = {};
  Actions.AExtraire = {G[1]};
  EXPECT_FALSE(RemplirGroupesSelectionnes(K));
  for (std::size_t i = 0; i < G.size(); ++i) EXPECT_EQ(EstExtraitGenre(Base, 1, G[i]), i == 1) << i;
}

// A headcount left empty stores 0; editing moves on only when the previous one was 0 and the
// editor was not left by its navigation key.
TEST_F(ActionsGroupesEssai, SaisieDeLEffectif) {
  const std::uint32_t e = ElementGroupe(G[2]);
  bool continuer = false;
  ASSERT_TRUE(SaisirEffectifGroupe(K, e, "25 ", false, continuer));
  TypeGroupe g;
  ASSERT_TRUE(TAccesGroupes::LireArticle(Base, G[2], g));
  EXPECT_EQ(g.Effectif, 25u);
  EXPECT_TRUE(continuer);
  ASSERT_TRUE(SaisirEffectifGroupe(K, e, "", false, continuer));
  ASSERT_TRUE(TAccesGroupes::LireArticle(Base, G[2], g));
  EXPECT_EQ(g.Effectif, 0u);
  EXPECT_FALSE(continuer);  // it was 25
  ASSERT_TRUE(SaisirEffectifGroupe(K, e, "7", true, continuer));
  EXPECT_FALSE(continuer);  // left by the navigation key
  EXPECT_FALSE(SaisirEffectifGroupe(K, e, "1234", false, continuer));
  EXPECT_FALSE(SaisirEffectifGroupe(K, e, "1a", false, continuer));
  // Not on a component row; the sort is asked for only on a headcount column.
  EXPECT_FALSE(SaisirEffectifGroupe(K, Composante(0), "3", false, continuer));
  EXPECT_EQ(Reglages.ReTriGroupesAFaire, 0);
  Reglages.CritereTriGroupes = ColGroupeEff;
  ASSERT_TRUE(SaisirEffectifGroupe(K, e, "8", false, continuer));
  EXPECT_EQ(Reglages.ReTriGroupesAFaire, 1);
}

// A group made on the creation row is extracted and stays first until editing ends; a name
// already used beeps and says so.
TEST_F(ActionsGroupesEssai, CreationEtRenommage) {
  ASSERT_TRUE(SaisirNomGroupe(K, 0, "  Zeta  "));
  const std::uint32_t atelier = TAccesGroupes::ChercherParNom(Base, "Zeta");
  ASSERT_NE(atelier, 0u);
  EXPECT_TRUE(EstExtraitGenre(Base, 1, atelier));
  EXPECT_EQ(Lignes().front(), ElementGroupe(atelier));
  EXPECT_TRUE(ActualiserListeGroupesApresModification(K));
  EXPECT_EQ(Lignes().front(), ElementGroupe(G[0]));
  EXPECT_EQ(Lignes().back(), ElementGroupe(atelier));
  EXPECT_FALSE(ActualiserListeGroupesApresModification(K));
  // Renamed to a name in use: refused, the old name kept.
  EXPECT_FALSE(SaisirNomGroupe(K, ElementGroupe(G[2]), "G4"));
  EXPECT_EQ(Actions.Bips, 1);
  EXPECT_EQ(Affichage.Informations, (std::vector<std::string>{"FicRessoNomDejaDansListe"}));
  EXPECT_EQ(TAccesGroupes::GetNom(Base, G[2]), "G3");
  // Renamed: a re-sort asked for on the name column.
  EXPECT_TRUE(SaisirNomGroupe(K, ElementGroupe(G[2]), "Zz3"));
  EXPECT_EQ(Reglages.ReTriGroupesAFaire, 1);
  EXPECT_TRUE(ActualiserListeGroupesApresModification(K));
  EXPECT_EQ(GroupeDElement(Lignes().back()), G[2]);
}

TEST_F(ActionsGroupesEssai, ChoixDuContrat) {
  ASSERT_TRUE(TContrat::Creer(Base, "P"));
  const std::uint32_t prive = TContrat::NumeroDeCode(Base, "P");
  const TChoixListe choix = ChoixListeContratsGroupe(K);
  EXPECT_EQ(choix.Legende, "WinAffGroupeChoixContrat");
  EXPECT_EQ(choix.NombreLignes, static_cast<std::int32_t>(TContrat::Nombre(Base)) - 1);
  // Cancelled: nothing; row 1: the first contract after the empty one.
  Affichage.Ligne = 0;
  EXPECT_FALSE(ChoisirContratGroupe(K, ElementGroupe(G[2])));
  Affichage.Ligne = 1;
  ASSERT_EQ(TContrat::Nombre(Base), 2u);
  EXPECT_TRUE(ChoisirContratGroupe(K, ElementGroupe(G[2])));
  TypeGroupe g;
  ASSERT_TRUE(TAccesGroupes::LireArticle(Base, G[2], g));
  EXPECT_EQ(g.Contrat, prive);
  EXPECT_EQ(choix.Colonnes.front().Texte(0), TContrat::GetNom(Base, prive));
}

}  // namespace
}  // namespace brevanor::test
