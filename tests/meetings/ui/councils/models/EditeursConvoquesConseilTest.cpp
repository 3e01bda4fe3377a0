// The delegate and guardian lists' editors: what each field's editor does with students managed
// or not, on the creation row or an existing row, and the typed names stored at their widths.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "core/services/Qo.h"
#include "model/people/Responsables.h"

namespace brevanor::test {
namespace {

using Ed = TEditeurConvoque;
using Ch = TChampConvoque;

TEST(EditeursConvoquesConseil, EachFieldOpensItsEditorByTheStudentsManagedRules) {
  struct Cas {
    std::uint8_t Genre;
    Ch Champ;
    bool Geres, Creation, NonDesignes, Occupe;
    Ed Attendu;
  };
  const Cas cas[] = {
      // Managed: existing rows are not edited here, the creation row chooses existing people.
      {GPC_Eleve, Ch::Nom, true, false, true, false, Ed::Rien},
      {GPC_Eleve, Ch::Naissance, true, false, false, false, Ed::Rien},
      {GPC_Eleve, Ch::Classe, true, false, false, false, Ed::Rien},
      {GPC_Eleve, Ch::Nom, true, true, false, false, Ed::ChoixPersonnes},
      {GPC_Eleve, Ch::Classe, true, true, false, false, Ed::Continuer},
      {GPC_ParentDEleve, Ch::Prenom, true, true, false, false, Ed::ChoixPersonnes},
      {GPC_ParentDEleve, Ch::Civilite, true, false, false, false, Ed::Rien},
      // Not managed: the creation row chooses while some are not designated, else types.
      {GPC_Eleve, Ch::Nom, false, true, true, false, Ed::ChoixPersonnes},
      {GPC_Eleve, Ch::Nom, false, true, false, false, Ed::Texte},
      {GPC_Eleve, Ch::Prenom, false, false, true, false, Ed::Texte},
      {GPC_Eleve, Ch::Naissance, false, false, false, false, Ed::Date},
      {GPC_ParentDEleve, Ch::Nom, false, false, false, false, Ed::Texte},
      {GPC_ParentDEleve, Ch::Civilite, false, false, false, false, Ed::Texte},
      {GPC_ParentDEleve, Ch::Naissance, false, true, false, false, Ed::Rien},
      // The class of a convoked delegate is kept; a free one or the creation row chooses.
      {GPC_Eleve, Ch::Classe, false, false, false, true, Ed::Refuse},
      {GPC_Eleve, Ch::Classe, false, false, false, false, Ed::ChoixClasse},
      {GPC_Eleve, Ch::Classe, false, true, false, true, Ed::ChoixClasse},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EditeurConvoque(c.Genre, c.Champ, c.Geres, c.Creation, c.NonDesignes, c.Occupe), c.Attendu)
        << int(c.Genre) << " " << int(c.Champ) << " " << c.Geres << c.Creation << c.NonDesignes << c.Occupe;
  // The removal question only when not managed and everybody is designated.
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, false, true), "AffZOK_ElevesConseilsConfirmSuppression");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_ParentDEleve, false, true), "AffZOK_ResponsablesConseilsConfirmSuppression");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, true, true), "");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, false, false), "");
}

class EditeursConvoques : public EssaiSessionsConseil {};

TEST_F(EditeursConvoques, TypedNamesAreTrimmedAndCutToTheirWidthsNeverInsideACharacter) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_FALSE(ecole.Classes.empty());
  // 24 letters then "é": the 25th character is two bytes in UTF-8.
  const std::string long25 = "  " + std::string(24, 'a') + "éxyz  ";
  std::string message;
  std::uint32_t eleve = 0;
  ASSERT_TRUE(CreerDelegueConseil(Base, {long25, "Jean  ", Lundi - 5000, ecole.Classes[0], 0}, eleve, message)) << message;
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, eleve, e));
  EXPECT_EQ(LireTexteCourt(&e.Nom), std::string(24, 'a') + "é");
  EXPECT_EQ(LireTexteCourt(&e.Prenom), "Jean");
  EXPECT_EQ(e.EstDelegue, 1);

  std::uint32_t responsable = 0;
  ASSERT_TRUE(CreerResponsableConseil(Base, {std::string(19, 'b') + "éé", long25, 0, 0, 0}, responsable, message)) << message;
  TypeResponsable r;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, responsable, r));
  EXPECT_EQ(LireTexteCourt(&r.Nom), std::string(19, 'b') + "é");
  EXPECT_EQ(LireTexteCourt(&r.Prenoms), std::string(24, 'a') + "é");
  EXPECT_EQ(r.EstDelegue, 1);
  ASSERT_TRUE(ModifierResponsableConseil(Base, responsable, {" Martin ", "Paul", 0, 0, 0}, message)) << message;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, responsable, r));
  EXPECT_EQ(LireTexteCourt(&r.Nom), "Martin");
  EXPECT_EQ(r.EstDelegue, 1);
  EXPECT_NE(MessageClasseRefusee(Base, ecole.Classes[0]).find(TraduireOuCle("WinAffParticipantConseilDelegueUtilise")),
            std::string::npos);
}

// The delegates' creation row designates among the students not delegates, in name order; a
// base without students says so; the designated student keeps his record and becomes one.
TEST_F(EditeursConvoques, TheStudentsNotDelegatesAreTheOnesToDesignate) {
  std::string refus;
  EXPECT_TRUE(ElevesADesignerConseil(Base, refus).empty());
  EXPECT_EQ(refus, "WinAffParticipantConseilPasEleve");
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 0;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  std::string message;
  std::uint32_t delegue = 0;
  ASSERT_TRUE(CreerDelegueConseil(Base, {"Aubert", "Luc", 0, ecole.Classes[0], 0}, delegue, message)) << message;
  const auto eleve = [&](const char* nom) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    delete r;
    return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  };
  const std::uint32_t zola = eleve("Zola"), blanc = eleve("Blanc");
  EXPECT_EQ(ElevesADesignerConseil(Base, refus), (std::vector<std::uint32_t>{blanc, zola}));
  EXPECT_EQ(refus, "");
  ASSERT_TRUE(DesignerDelegueConseil(Base, zola, message)) << message;
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, zola, e));
  EXPECT_EQ(e.EstDelegue, 1);
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Zola");
  EXPECT_EQ(ElevesADesignerConseil(Base, refus), (std::vector<std::uint32_t>{blanc}));
}

// A delegate's edit writes his names and date and moves him with his flag kept, or does nothing:
// the name of another delegate of the same birth date is refused with the class unchanged, and a
// convoked delegate keeps his class, the refusal naming it.
TEST_F(EditeursConvoques, ADelegatesEditIsWholeOrNothing) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 0;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_GE(ecole.Classes.size(), 2u);
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];
  const std::uint32_t a = ecole.Classes[0], b = ecole.Classes[1];
  std::string message;
  std::uint32_t martin = 0, durand = 0;
  ASSERT_TRUE(CreerDelegueConseil(Base, {"Martin", "Lucie", Lundi - 5000, a, 0}, martin, message)) << message;
  ASSERT_TRUE(CreerDelegueConseil(Base, {"Durand", "Lucie", Lundi - 5000, a, 0}, durand, message)) << message;
  EXPECT_FALSE(ModifierDelegueConseil(Base, durand, {"Martin", "Lucie", Lundi - 5000, b, 0}, message));
  EXPECT_EQ(message, TraduireOuCle("AffZOK_ElevesConseilsDejaExistant"));
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, durand, e));
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Durand");
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, durand), a);
  ASSERT_TRUE(ModifierDelegueConseil(Base, durand, {"Durand", "Léa", Lundi - 4000, b, 0}, message)) << message;
  ASSERT_TRUE(TEleve::LireArticle(Base, durand, e));
  EXPECT_EQ(LireTexteCourt(&e.Prenom), "Léa");
  EXPECT_EQ(e.Date, Lundi - 4000);
  EXPECT_EQ(e.EstDelegue, 1);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, durand), b);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerConvocationConseil(Base, Conseil(Session("Hiver", Lundi, Lundi + 4), 0, EC_Pose, 1), GPC_Eleve, durand, &r));
  delete r;
  EXPECT_FALSE(ModifierDelegueConseil(Base, durand, {"Durand", "Anne", Lundi - 4000, a, 0}, message));
  EXPECT_EQ(message, MessageClasseRefusee(Base, b));
  ASSERT_TRUE(TEleve::LireArticle(Base, durand, e));
  EXPECT_EQ(LireTexteCourt(&e.Prenom), "Léa") << "nothing written";
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, durand), b);
}

// Removing delegates or guardians from their list takes them off the councils' people: the
// record stays, its flag goes, and so do its convocations to the sessions still to come, while
// those of a session already over (by the program's clock) are kept.
TEST_F(EditeursConvoques, RemovalTakesTheFlagOffAndKeepsTheConvocationsOfSessionsOver) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 1;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_FALSE(ecole.Matieres.empty() || ecole.Professeurs.empty() || ecole.Classes.empty());
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];  // the councils' lessons on this school
  const std::uint32_t passee = Session("Automne", Lundi, Lundi + 4), aVenir = Session("Hiver", Lundi + 14, Lundi + 18);
  const std::uint32_t ancien = Conseil(passee, 0, EC_Pose, 1), prochain = Conseil(aVenir, 0, EC_Pose, 1);
  Contexte.DefinirHorloge([this] { return Lundi + 9.5; });
  std::string message;
  std::uint32_t eleve = 0, responsable = 0;
  ASSERT_TRUE(CreerDelegueConseil(Base, {"Martin", "Lucie", Lundi - 5000, ecole.Classes[0], 0}, eleve, message)) << message;
  ASSERT_TRUE(CreerResponsableConseil(Base, {"Durand", "Anne", 0, 0, 0}, responsable, message)) << message;
  TResultatParCode* r = nullptr;
  TypeResponsable autre;
  TAccesResponsables::InitialiserArticle(Base, autre);
  EcrireTexteCourt(&autre.Nom, 20, "Blanc");
  ASSERT_TRUE(CreerResponsableSurModele(Base, autre, &r)) << "a guardian outside the councils: "
                                                          << (r != nullptr ? r->Message() : "");
  delete r;
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Personne;
  };
  for (const Cas c : {Cas{GPC_Eleve, eleve}, Cas{GPC_ParentDEleve, responsable}}) {
    std::vector<std::uint32_t> convocations;
    for (const std::uint32_t k : {ancien, prochain}) {
      std::uint32_t n = 0;
      r = nullptr;
      ASSERT_TRUE(CreerConvocationConseil(Base, k, c.Genre, c.Personne, &r, 0, &n));
      delete r;
      convocations.push_back(n);
    }
    TInfosListeConvoquesConseil liste(Base, c.Genre);
    ASSERT_EQ(liste.QuestionAvantSuppression(), "") << "some are not designated";
    liste.Remplir(false);
    const std::uint32_t ligne = liste.Chercher(c.Genre, c.Personne);
    ASSERT_NE(ligne, 0u) << "every designated one is listed: " << int(c.Genre);
    if (c.Genre == GPC_Eleve) EXPECT_EQ(liste.Ligne(ligne)->Classe, ecole.Classes[0]);
    r = nullptr;
    EXPECT_TRUE(liste.SupprimerSelection({ligne}, [](const TQuestionSuppression&) { return true; }, &r))
        << (r != nullptr ? r->Message() : "");
    delete r;
    ASSERT_TRUE(TParticipantConseil::Existe(Base, c.Genre, c.Personne)) << int(c.Genre);
    EXPECT_EQ(TConvocationConseil::DeParticipant(Base, c.Genre, c.Personne), (std::vector<std::uint32_t>{convocations[0]}))
        << int(c.Genre);
    liste.Remplir(false);
    EXPECT_EQ(liste.Chercher(c.Genre, c.Personne), 0u) << "no longer designated: " << int(c.Genre);
  }
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, eleve, e));
  EXPECT_EQ(e.EstDelegue, 0);
  TypeResponsable g;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, responsable, g));
  EXPECT_EQ(g.EstDelegue, 0);
}

}  // namespace
}  // namespace brevanor::test
