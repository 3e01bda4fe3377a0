// The deletion of classes and class parts on a school built through the product's orders (three
// classes of two parts, no course but those a test adds): the refused elements explained before
// the one question, refusals and questions put whatever the confirmations, the array orders with
// each element's cascade all or nothing, what they kept selected again and reported (also on the
// class list window through the kit's class display), and nothing on a base that takes no change.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/ClassesOrdres.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/FichierReseau.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/SuppressionClasses.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// The keys read as themselves, but those whose texts tell a name, a count or reasons.
std::string suptTraduire(std::string_view cle) {
  static const std::map<std::string, std::string, std::less<>> textes{
      {"WinAffClasseSuppressionImpossibleUneClasseUnReferencement_S", "%s : $1"},
      {"WinAffClasseSuppressionImpossibleUneClasseDeuxReferencements_S", "%s : $1, $2"},
      {"WinAffClasseSuppressionImpossibleToutesLesClassesUnReferencement", "Toutes : $1"},
      {"WinAffClasseSuppressionImpossibleUnePartieDeClasseUnReferencement_S", "Partie %s : $1"},
      {"WinAffClasseConfirmationSuppressionUneClasse_S", "Supprimer %s ?"},
      {"WinAffClasseConfirmationSuppressionUnePartieDeClasse_S", "Supprimer la partie %s ?"},
      {"WinAffClasseConfirmationSuppressionAutresClasses_D", "Autres (%d) ?"},
      {"WinAffClasseConfirmationSuppressionPlusieursClasses_D", "Supprimer les %d ?"},
      {"WinAffClasseConfirmationSuppressionPlusieursClassesEtParties_D", "Supprimer %d elements ?"},
      {"WinAffClasseErreurSuppressionUneClasse_S", "%s non supprimee"},
      {"WinAffClasseRefClasseParRelationCoursRessourceDeCours", "cours"},
      {"WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse", "conseils"},
      {"WinAffClasseRefClasseSuppressionPartieDeClasseImpossible", "partie"},
      {"WinAffClasseRefPartieDeClasseParRelationCoursRessource", "cours de partie"},
      {"WinAffClasseRefPartieDeClasseParPartitionSysteme", "partition generee"},
  };
  const auto it = textes.find(cle);
  return it != textes.end() ? it->second : std::string(cle);
}

// The class display and the application, kept in memory.
class TServicesSuppressionEssai : public IServicesSuppressionClasses {
 public:
  Numeros Marques;
  std::vector<Numeros> Selections;
  std::vector<bool> Actualisations;
  bool Consultation = false, VS = false;
  std::vector<std::uint32_t> ElementsMarques() override { return Marques; }
  void SelectionnerElements(const std::vector<std::uint32_t>& e) override { Selections.push_back(e); }
  void ActualiserAffichages(bool complet) override { Actualisations.push_back(complet); }
  bool ConsultationSeule() override { return Consultation; }
  bool OptionVS() override { return VS; }
};

// The class kind's cascades of the base, but the class councils' step of one class refused
// (after the steps before it have run).
class TCascadesRefusantUneClasse : public ICascadesClasses {
 public:
  TCascadesRefusantUneClasse(ICascadesClasses* base, std::uint32_t refusee) : Base(base), Refusee(refusee) {}
  std::vector<std::uint32_t> Liste(std::string_view etape, std::uint32_t classe) override {
    if (etape == EtapeClasse::Conseils && classe == Refusee) return {classe};
    return Base->Liste(etape, classe);
  }
  TResultat* Executer(std::string_view etape, std::uint32_t classe, const std::vector<std::uint32_t>& e,
                      std::uint8_t mode) override {
    if (etape == EtapeClasse::Conseils && classe == Refusee) return Creer<TResultatParCode>(ModuleClasse, 9, classe);
    return Base->Executer(etape, classe, e, mode);
  }
  bool LireDivisionGEP(std::uint32_t d, TDivisionGEPClasse& l) override { return Base->LireDivisionGEP(d, l); }
  std::uint32_t NiveauSelonNom(std::string_view nom) override { return Base->NiveauSelonNom(nom); }
  bool LierPartieTransformee() override { return Base->LierPartieTransformee(); }

 private:
  ICascadesClasses* Base;
  std::uint32_t Refusee;
};

class SuppressionClassesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 3, 1), ecole))
        << ecole.Erreur;
    ASSERT_EQ(ecole.Parties.size(), 6u);
    ASSERT_TRUE(SetExtraitTousGenre(base, 2, true));
    contenu = std::make_unique<TContenuListeClasses>(base);
    cascadesBase = CascadesDesClasses(contexte, 0);
    ASSERT_NE(cascadesBase, nullptr);
  }
  void TearDown() override {
    InstallerCascadesClasses(contexte, 0, cascadesBase);
    contenu.reset();
    KitTest::TearDown();
  }
  // A one-step course of the resource; of the class-council status when asked.
  std::uint32_t Cours(std::uint8_t genre, std::uint32_t ressource, bool conseil = false) {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    EXPECT_NE(edt, nullptr);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t professeur[] = {ecole.Professeurs[0]};
    const std::uint32_t cours =
        CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, professeur);
    EXPECT_NE(cours, 0u);
    const std::uint32_t cible[] = {cours};
    const TypeRefusMultiple refus = ModifierRessourcesCours(*edt, cible, genre, {}, {ressource}, annee);
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(refus));
    if (conseil) {
      // The status written into the record, as a council session would have it.
      TNetGenre* t = TableDuGenre(base, "COURS");
      EXPECT_TRUE(t != nullptr && t->AllerA(cours));
      reinterpret_cast<TypeCours*>(t->Article())->StatutCours = SC_ConseilDeClasse;
      EXPECT_TRUE(TypeQo::EcrireCourant(t->Curseur()));
    }
    return cours;
  }
  std::uint32_t C(std::size_t i) const { return ecole.Classes[i]; }
  std::uint32_t P(std::size_t i) const { return ecole.Parties[i]; }
  std::uint32_t EP(std::size_t i) const { return ElementClasse(C(i / 2), P(i)); }
  std::string NomPartie(std::size_t i) const { return TAccesPartiesDeClasse::GetNomFormate(base, P(i), 2); }
  void Supprimer() { SupprimerClassesEtPartiesSelectionnees(*contenu, services, &suptTraduire); }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContenuListeClasses> contenu;
  TServicesSuppressionEssai services;
  ICascadesClasses* cascadesBase = nullptr;
};

TEST_F(SuppressionClassesTest, TwoClassesOneWithCoursesExplainTheRefusedThenAskForTheOther) {
  Cours(GenreClasse, C(0));
  services.Marques = {C(0), C(1)};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "C1 : cours\r\nAutres (1) ?");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_TRUE(TAccesClasses::Existe(base, C(0)));
  EXPECT_FALSE(TAccesClasses::Existe(base, C(1)));
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, P(2)));  // the class's parts went with it
  EXPECT_TRUE(services.Selections.empty());                  // nothing kept, nothing reported
  EXPECT_EQ(services.Actualisations, (std::vector<bool>{false}));
}

TEST_F(SuppressionClassesTest, OnlyClassesWithCoursesShowTheRefusalAndAskNothing) {
  Cours(GenreClasse, C(0));
  Cours(GenreClasse, C(1));
  services.Marques = {C(1), C(0)};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, "WinAffProfesseurSuppressionImpossible");
  EXPECT_EQ(messages.Messages[0].Texte, "Toutes : cours");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_TRUE(TAccesClasses::Existe(base, C(0)));
  EXPECT_TRUE(TAccesClasses::Existe(base, C(1)));
  EXPECT_EQ(services.Actualisations.size(), 1u);
}

TEST_F(SuppressionClassesTest, AClassAndOneOfItsPartsInCoursesShowBothRefusalsOnTwoLines) {
  Cours(GenreClasse, C(0));
  Cours(GenrePartieDeClasse, P(0));
  services.Marques = {C(0), EP(0)};
  TEnregistreurMessages messages;
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 1u);
  // The class: its courses and its part in courses, in kind order.
  EXPECT_EQ(messages.Messages[0].Texte, "C1 : cours, partie\r\nPartie " + NomPartie(0) + " : cours de partie");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, P(0)));
}

TEST_F(SuppressionClassesTest, TheSchoolLifeOptionMakesClassCouncilsAReason) {
  Cours(GenreClasse, C(0), true);
  services.Marques = {C(0)};
  {
    // Off: the councils do not refuse; the question (always put) answered No.
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    Supprimer();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "Supprimer C1 ?");
    EXPECT_TRUE(TAccesClasses::Existe(base, C(0)));
  }
  services.VS = true;
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "C1 : conseils");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_TRUE(TAccesClasses::Existe(base, C(0)));
}

TEST_F(SuppressionClassesTest, WhatTheOrdersKeepIsWholeSelectedAgainAndReported) {
  TCascadesRefusantUneClasse refus(cascadesBase, C(1));
  InstallerCascadesClasses(contexte, 0, &refus);
  services.Marques = {C(0), C(1), EP(4)};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, "Supprimer 3 elements ?");
  EXPECT_EQ(messages.Messages[1].Texte, "C2 non supprimee");
  EXPECT_EQ(messages.Messages[1].Boutons, MDBOk);
  EXPECT_FALSE(TAccesClasses::Existe(base, C(0)));
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, P(4)));
  // The refused class is as it was: its parts, deleted by the cascade before the refused step,
  // are back.
  EXPECT_TRUE(TAccesClasses::Existe(base, C(1)));
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, P(2)));
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, P(3)));
  EXPECT_EQ(services.Selections, (std::vector<Numeros>{{C(1)}}));
  EXPECT_EQ(services.Actualisations.size(), 1u);
}

TEST_F(SuppressionClassesTest, NothingIsAskedOrDeletedOnABaseThatTakesNoChange) {
  services.Marques = {C(0), EP(2)};
  ASSERT_TRUE(TAccesPartiesDeClasse::Table(base)->AllerA(P(2)));
  for (const bool lectureSeule : {true, false}) {
    const std::uint8_t mode = base->GetModeOuverture();
    if (lectureSeule) base->DefinirModeOuverture(GOF_LectureSeule);
    services.Consultation = !lectureSeule;
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes, mrYes};
    Supprimer();
    EXPECT_FALSE(SupprimerPartieDeClasseCourante(base, services, &suptTraduire));
    base->DefinirModeOuverture(mode);
    EXPECT_TRUE(messages.Messages.empty()) << lectureSeule;
    EXPECT_TRUE(TAccesClasses::Existe(base, C(0)));
    EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, P(2)));
    EXPECT_TRUE(services.Actualisations.empty());
  }
}

TEST_F(SuppressionClassesTest, TheCurrentPartIsRefusedWithItsReasonsOrAskedAbout) {
  TNetGenre* parties = TAccesPartiesDeClasse::Table(base);
  // In courses; then of a generated partition.
  Cours(GenrePartieDeClasse, P(0));
  ASSERT_TRUE(TPartition::ModifierGenerationAutomatique(base, TAccesPartiesDeClasse::GetPartition(base, P(2)),
                                                        GenerationPartitionDedoublement, nullptr));
  for (const auto& [i, raison] : std::vector<std::pair<std::size_t, std::string>>{{0, "cours de partie"},
                                                                                   {2, "partition generee"}}) {
    ASSERT_TRUE(parties->AllerA(P(i)));
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    EXPECT_FALSE(SupprimerPartieDeClasseCourante(base, services, &suptTraduire));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Titre, "WinAffProfesseurSuppressionImpossible");
    EXPECT_EQ(messages.Messages[0].Texte, "Partie " + NomPartie(i) + " : " + raison);
    EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, P(i)));
  }
  // Free: asked with its name; No keeps it, Yes deletes it.
  for (const int reponse : {mrNo, mrYes}) {
    const std::string nom = NomPartie(4);
    ASSERT_TRUE(parties->AllerA(P(4)));
    TEnregistreurMessages messages;
    messages.Reponses = {reponse};
    EXPECT_EQ(SupprimerPartieDeClasseCourante(base, services, &suptTraduire), reponse == mrYes);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "Supprimer la partie " + nom + " ?");
    EXPECT_EQ(TAccesPartiesDeClasse::Existe(base, P(4)), reponse == mrNo);
  }
  // Through the marked set, a part of a generated partition is refused with that reason.
  services.Marques = {EP(2)};
  TEnregistreurMessages messages;
  Supprimer();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Partie " + NomPartie(2) + " : partition generee");
}

// The class list window as the class display's list: the kit's services take the display's
// marked set and give the kept class back as its selection; the window refreshed, the rows of
// the deleted class are gone.
class TServicesClassesAvecParties : public IServicesListeClasses {
 public:
  bool AfficherPartiesDeClasse() override { return true; }
};

// No composition here: the refresh of the current display's list is the window's own.
class TServicesKitSansComposition : public TServicesSuppressionClassesKit {
 public:
  explicit TServicesKitSansComposition(TFicheListeClasses& fiche) : Fiche(fiche) {}
  void ActualiserAffichages(bool complet) override {
    Complets.push_back(complet);
    Fiche.Actualiser(0);
  }
  std::vector<bool> Complets;

 private:
  TFicheListeClasses& Fiche;
};

TEST_F(SuppressionClassesTest, TheClassListWindowShowsTheKeptClassSelected) {
  TServicesClassesAvecParties servicesListe;
  TReglagesListes reglages;
  TContexteListeClasses classes(base, reglages, &servicesListe);
  TContextePeintresEssai titres;
  TLigneCatalogueColonne l;
  l.Genre = 4;
  l.NumeroListe = ListeClasses;
  l.Identifiant = "ColClasseNom";
  l.TitreCourt = l.TitreLong = "Nom";
  ASSERT_TRUE(titres.Memoire.Ajouter(l));
  TFicheListeClasses fiche(classes);
  fiche.ContextePeintres = &titres;
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  fiche.Liste()->SetBVSkinData(&skin);
  fiche.EnregistrerColonnes(std::vector<TColonneFicheListe>{{ColClasseNom, 120, {}}});
  fiche.resize(160, 200);
  TRect zone{0, 0, 160, 200};
  fiche.Placer(TInfosDisposition{}, zone);
  fiche.Liste()->ListeInterne()->SetDefaultRowHeight(18);
  fiche.Remplir();
  ASSERT_EQ(fiche.NombreLignesClasses(), 9u);
  TypeInfosListe& infos = SelectionsParGenre()[genreaffichage::Classes];
  infos.ListeCourante = std::shared_ptr<IAffichageListe>(&fiche, [](IAffichageListe*) {});
  struct TRetirer {
    TypeInfosListe& i;
    ~TRetirer() {
      i.ListeCourante = i.ListeParDefaut;
      i.Selection.Liberer();
      i.SelectionReference.Liberer();
    }
  } retirer{infos};
  infos.Selection.Initialiser();
  infos.SelectionReference.Initialiser();
  for (const std::uint32_t e : {C(0), C(1)}) {
    fiche.Liste()->SelectionnerLigne(fiche.LigneDElement(e));
    infos.SelectionReference.Ajouter(e);
  }
  fiche.LireSelection(infos.Selection);

  TCascadesRefusantUneClasse refus(cascadesBase, C(1));
  InstallerCascadesClasses(contexte, 0, &refus);
  TServicesKitSansComposition kit(fiche);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  SupprimerClassesEtPartiesSelectionnees(classes.ContenuListeClasses, kit, &suptTraduire);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, "Supprimer les 2 ?");
  EXPECT_EQ(messages.Messages[1].Texte, "C2 non supprimee");

  EXPECT_EQ(kit.Complets, (std::vector<bool>{false}));
  // C1 and its parts gone; C2 selected, in the display and in the list.
  ASSERT_EQ(fiche.NombreLignesClasses(), 6u);
  EXPECT_EQ(fiche.LigneDElement(C(0)), -1);
  ASSERT_EQ(infos.Selection.Nombre(), 1u);
  EXPECT_EQ(infos.Selection.Elements()[0], C(1));
  ASSERT_EQ(fiche.Liste()->NombreLignesSelectionnees(), 1);
  const int ligne = fiche.LigneDElement(C(1));
  EXPECT_EQ(fiche.Liste()->LigneSelectionnee(1), ligne);
  // Painted: the kept class's row shows the selection, the others the list's white.
  const QImage image = KitTest::Rendu(fiche, "suppression-classes-reste-selectionne");
  TBVSkinListe& liste = *fiche.Liste();
  const auto fond = [&](int rang) {
    const QRect r = VersQRect(liste.RectangleDeCellule(0, rang)).translated(liste.ListeInterne()->mapTo(&fiche, QPoint(0, 0)));
    return image.pixel(r.right() - 2, r.bottom() - 1) & 0xFFFFFF;
  };
  EXPECT_NE(fond(ligne), 0xFFFFFFu);
  for (int rang = 1; rang <= 6; ++rang) {
    if (rang != ligne) EXPECT_EQ(fond(rang), 0xFFFFFFu) << rang;
  }
}

}  // namespace
}  // namespace brevanor::test
