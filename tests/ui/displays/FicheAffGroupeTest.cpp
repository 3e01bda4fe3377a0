// The groups and parts window offscreen on a school built through the product's orders. Beside
// the classes list: the groups of two classes with the common ones bold, the title of one or
// several classes, the parts of the chosen groups with the current class's rows bold, the
// identify button's enabling, no parts window when the timetable shown is not a class's.
// Beside the groups list: the components of the selected group, a component row alone, the
// refusal of a group that cannot be edited without a dialog, an addition and a removal. Bold
// rows are read at computed points of the painted window.
#include "ui/displays/FicheAffGroupe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class TContexteAffGroupeEssai : public IContexteAffGroupe,
                                public IServicesComposantesGroupe,
                                public IMoteurComposantesGroupe {
 public:
  TNetBase* BaseEssai = nullptr;
  std::uint8_t Genre = GenreListeAffGroupeClasses;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Classes;  // the classes list's selection
  std::vector<TElementAffGroupe> ElementsGroupes;              // the groups list's selection
  bool Consultation = false, Manip = true, Codes = false, Eleves = false, VieScolaire = false;
  std::uint8_t GenreEmploiDuTemps = GenreClasse;
  int Dialogues = 0, Reponse = 1;
  TEnsemblesComposantes Choix;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t genre) override {
    return static_cast<std::uint32_t>(genre == GenreListeAffGroupeGroupes ? ElementsGroupes.size() : Classes.size());
  }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Classes.size()) return false;
    genre = Classes[element].first;
    numero = Classes[element].second;
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreListe() override { return Genre; }
  bool ModeConsultation() override { return Consultation; }
  bool ManipGroupes() override { return Manip; }
  bool GestionCodeMatiere() override { return Codes; }
  bool ElevesGeres() override { return Eleves; }
  bool ElevesVieScolaire() override { return VieScolaire; }
  bool GrandePolice() override { return true; }
  std::uint8_t GenreRessourceEmploiDuTemps() override { return GenreEmploiDuTemps; }
  bool ElementGroupe(std::uint32_t element, TElementAffGroupe& e) override {
    if (element >= ElementsGroupes.size()) return false;
    e = ElementsGroupes[element];
    return true;
  }
  IServicesComposantesGroupe& ServicesComposantes() override { return *this; }
  IMoteurComposantesGroupe& MoteurComposantes() override { return *this; }
  int ChoisirComposantes(const TRect&, std::uint32_t, bool, TEnsemblesComposantes& choix) override {
    ++Dialogues;
    choix = Choix;
    return Reponse;
  }
  TFicheAffEleves* CreerAffichageEleves(IAffichageContainerEleveComposante& container) override {
    Container = &container;
    return new TFicheAffEleves(BaseEssai);
  }
  IAffichageContainerEleveComposante* Container = nullptr;

  std::int32_t DemanderAvecCases(const std::string&, std::uint8_t, std::uint8_t, std::vector<TCase>&) override {
    return 6;
  }
  void ActualiserAffichages(bool, bool, bool, bool) override {}
  void ViderSelectionComposantes() override {}
  void MarquerReconstructionFicheCours() override {}
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>&) override {}
  void ActiverAffichage(const std::string&, const std::string&, const std::string&) override {}
  void TesterAjoutRessource(std::uint8_t, std::uint32_t, std::uint32_t, const TypeOccupationCours&) override {}
  bool DiagnosticAjoutRessource(std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t,
                                const TypeDomaineHebdomadaire&, TypeDiagnostics&) override {
    return false;
  }
};

class FicheAffGroupeTest : public essai::EcoleGroupesTest {
 protected:
  void SetUp() override {
    essai::EcoleGroupesTest::SetUp();
    if (HasFatalFailure()) return;
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    Appli.BaseEssai = Base;
  }
  void TearDown() override {
    Fenetre.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kit.reset();
    CrochetAfficherMessage = nullptr;
    essai::EcoleGroupesTest::TearDown();
  }
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheAffGroupe>(Appli);
    Fenetre->Disposition.NiveauLargeur = 4;
    Fenetre->Disposition.NiveauHauteur = 4;
    Fenetre->resize(720, 420);
    Fenetre->show();
    Fenetre->Entrer();
  }
  // The rectangle of a cell (named column, list row) in the window's coordinates.
  QRect Cellule(TBVSkinListe* liste, const std::string& colonne, int ligne) const {
    TZoKCustomList* l = liste->ListeInterne();
    int c = 0;
    while (c < l->ColCount() && liste->GetNomColonneAffichee(c + 1) != colonne) ++c;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  // The dark (text) pixels of a rectangle.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
  }
  // The list row of the group of that name in the groups list.
  int LigneGroupe(const std::string& nom) const {
    for (std::uint32_t r = 1; r <= Fenetre->GroupesSelection().NombreGroupes(); ++r) {
      TypeAffichageGroupeDeRessource g;
      if (Fenetre->GroupesSelection().GroupeDeRang(r, g) && g.Nom == nom)
        return static_cast<int>(r) - 1 + Fenetre->ListeGroupesVS->FixedRows();
    }
    return -1;
  }
  // The rank the kit keeps in its selection for a row of the groups list.
  int Rang(int ligne) const { return ligne - Fenetre->ListeGroupesVS->FixedRows() + 1; }

  std::unique_ptr<TContexteKit> Kit;
  TContexteAffGroupeEssai Appli;
  std::unique_ptr<TFicheAffGroupe> Fenetre;
};

// Two classes: the groups of either, those of both bold; two chosen groups show their parts and
// enable the identify button, never in consultation.
TEST_F(FicheAffGroupeTest, DeuxClassesGroupesCommunsEnGrasEtIdentification) {
  const std::uint32_t g1 = Groupe("G1", {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}});
  const std::uint32_t g2 = Groupe("G2", {{GenrePartieDeClasse, Partie(1, 'a')}});
  (void)Groupe("G3", {{GenrePartieDeClasse, Partie(2, 'b')}});
  (void)Groupe("G4", {{GenreClasse, Classe(3)}});
  Appli.Classes = {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}};
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelAffichageGroupeEtPartiesVS->isHidden());
  EXPECT_TRUE(Fenetre->PanelMessageGroupeParties->isHidden());
  EXPECT_EQ(Fenetre->ControlePrincipal(), Fenetre->PanelAffichageGroupeEtPartiesVS);
  ASSERT_EQ(Fenetre->GroupesSelection().NombreGroupes(), 3u);
  EXPECT_EQ(Fenetre->ListeGroupesVS->RowCount(), 4);
  EXPECT_EQ(Fenetre->TitreListeGroupeVS->Caption().toStdString(),
            " " + TexteTraduit("FicAffGroupeEtComposanteLesGroupesDeLaSelection"));
  const int l1 = LigneGroupe("G1"), l2 = LigneGroupe("G2"), l3 = LigneGroupe("G3");
  EXPECT_TRUE(Fenetre->GroupeVSGras(l1));
  EXPECT_FALSE(Fenetre->GroupeVSGras(l2));
  EXPECT_FALSE(Fenetre->GroupeVSGras(l3));
  // The names of G1 (bold) and G2 (regular) have the same letters but G1's strokes are wider.
  const QImage image = KitTest::Rendu(*Fenetre, "FicheAffGroupeDeuxClasses");
  const int gras = Sombres(image, Cellule(Fenetre->ListeGroupesVS, "1", l1));
  const int normal = Sombres(image, Cellule(Fenetre->ListeGroupesVS, "1", l2));
  EXPECT_GT(normal, 0);
  EXPECT_GT(gras, normal);
  // Without a chosen group no parts window; the button disabled.
  EXPECT_TRUE(Fenetre->PanelFenetrePartiesVS->isHidden());
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isEnabled());

  Fenetre->ListeGroupesVS->SelectionnerLigne(Rang(l1));
  Fenetre->ListeGroupesVS->SelectionnerLigne(Rang(l2));
  Fenetre->GererSelectionListeGroupesDeLaClasse();
  EXPECT_EQ(Fenetre->GroupesChoisis(), (std::vector<std::uint32_t>{g1, g2}));
  EXPECT_FALSE(Fenetre->PanelFenetrePartiesVS->isHidden());
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isEnabled());
  ASSERT_EQ(Fenetre->LignesPartiesVS().size(), 3u);  // G1: classes 1 and 2; G2: part 1a
  EXPECT_EQ(Fenetre->ListePartiesVS->RowCount(), 4);
  EXPECT_EQ(Fenetre->TextePartieVS("3", 3).toStdString(), TAccesPartiesDeClasse::GetNomFormate(Base, Partie(1, 'a'), 0));
  EXPECT_EQ(Fenetre->ListePartiesVSSurAccederHint(1, 1).toStdString(), TAccesClasses::GetNom(Base, Classe(1)));
  EXPECT_TRUE(Fenetre->ListePartiesVSSurAccederHint(4, 1).isEmpty());
  EXPECT_FALSE(Fenetre->PartieVSGras(1));  // two classes selected: no current-class rows

  (void)KitTest::Rendu(*Fenetre, "FicheAffGroupeDeuxGroupesChoisis");
  // The button under the groups window, as wide as it.
  EXPECT_EQ(Fenetre->BoutonIdentifierGroupes->geometry(),
            QRect(0, Fenetre->PanelFenetreGroupesVS->height() + 10, Fenetre->PanelFenetreGroupesVS->width(), 33));
  // The parts window stands 8 pixels right of the groups window.
  EXPECT_EQ(Fenetre->PanelFenetrePartiesVS->x(),
            Fenetre->PanelFenetreGroupesVS->x() + Fenetre->PanelFenetreGroupesVS->width() + 8);

  Appli.Consultation = true;
  Fenetre->GererSelectionListeGroupesDeLaClasse();
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isEnabled());
}

// A group clicked is the one chosen, whatever the number of fixed rows above the groups.
TEST_F(FicheAffGroupeTest, LeGroupeCliqueEstChoisi) {
  const std::uint32_t g1 = Groupe("G1", {{GenreClasse, Classe(1)}});
  const std::uint32_t g2 = Groupe("G2", {{GenrePartieDeClasse, Partie(1, 'a')}});
  Appli.Classes = {{GenreClasse, Classe(1)}};
  Ouvrir();
  ASSERT_EQ(Fenetre->GroupesSelection().NombreGroupes(), 2u);
  TBVSkinListe& l = *Fenetre->ListeGroupesVS;
  const int groupes = l.RowCount() - l.FixedRows();
  for (const int fixes : {1, 2}) {
    l.SetFixedRows(fixes);
    l.SetRowCount(fixes + groupes);
    for (const auto& [nom, g] : {std::pair{"G1", g1}, std::pair{"G2", g2}}) {
      l.ListeInterne()->SelectionnerLigneSeule({0, LigneGroupe(nom)});
      EXPECT_EQ(Fenetre->GroupesChoisis(), std::vector<std::uint32_t>{g}) << nom << ", " << fixes << " fixed rows";
    }
  }
}

// One class: its name in the title, no group bold, its rows of the parts list bold. A timetable
// that is not a class's shows no parts window; no class selected shows the message alone.
TEST_F(FicheAffGroupeTest, UneClasseTitreEtLignesDeLaClasse) {
  const std::uint32_t g1 = Groupe("G1", {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}});
  Appli.Classes = {{GenreClasse, Classe(1)}};
  Appli.Manip = false;
  Ouvrir();
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_EQ(Fenetre->TitreListeGroupeVS->Caption().toStdString(),
            TAccesClasses::GetNom(Base, Classe(1)) + " - " + TexteTraduit("FicAffGroupeEtComposanteLesGroupes"));
  const int l1 = LigneGroupe("G1");
  ASSERT_GT(l1, 0);
  EXPECT_FALSE(Fenetre->GroupeVSGras(l1));
  Fenetre->ListeGroupesVS->ListeInterne()->SelectionnerLigneSeule({0, l1});
  ASSERT_EQ(Fenetre->LignesPartiesVS().size(), 2u);
  EXPECT_EQ(Fenetre->ClasseCourante(), Classe(1));
  EXPECT_TRUE(Fenetre->PartieVSGras(1));
  EXPECT_FALSE(Fenetre->PartieVSGras(2));
  const QImage image = KitTest::Rendu(*Fenetre, "FicheAffGroupeUneClasse");
  EXPECT_GT(Sombres(image, Cellule(Fenetre->ListePartiesVS, "1", 1)),
            Sombres(image, Cellule(Fenetre->ListePartiesVS, "1", 2)));
  EXPECT_EQ(Fenetre->GroupesChoisis(), (std::vector<std::uint32_t>{g1}));

  Appli.GenreEmploiDuTemps = GenreProfesseur;
  Fenetre->GererSelectionListeGroupesDeLaClasse();
  EXPECT_TRUE(Fenetre->PanelFenetrePartiesVS->isHidden());
  EXPECT_TRUE(Fenetre->GroupesChoisis().empty());

  Appli.Classes.clear();
  Fenetre->Actualiser(0);
  EXPECT_FALSE(Fenetre->PanelMessageGroupeParties->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetreGroupesVS->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetrePartiesVS->isHidden());
  Fenetre->Sortir();
  EXPECT_TRUE(Fenetre->PanelAffichageGroupeEtPartiesVS->isHidden());
}

// Beside the groups list: a group row shows its components (classes first) and allows editing;
// a component row alone shows no list and becomes the chosen component; nothing selected shows
// the message. The container answers the group and the chosen component.
TEST_F(FicheAffGroupeTest, ComposantesDuGroupeSelectionne) {
  const std::uint32_t g = Groupe("G", {{GenrePartieDeClasse, Partie(2, 'a')}, {GenreClasse, Classe(1)}});
  Appli.Genre = GenreListeAffGroupeGroupes;
  Appli.ElementsGroupes = {{g, 1, g}};
  Ouvrir();
  EXPECT_EQ(Fenetre->ControlePrincipal(), Fenetre->PanelPartiesDeGroupe);
  EXPECT_TRUE(Fenetre->PanelMessagePartiesDeGroupe->isHidden());
  EXPECT_FALSE(Fenetre->PanelListePartiesDeGroupe->isHidden());
  EXPECT_EQ(Fenetre->GroupeCourant(), g);
  ASSERT_EQ(Fenetre->LignesComposantes().size(), 2u);
  EXPECT_EQ(Fenetre->ListePartiesDeGroupe->FixedRows(), 2);  // title and creation rows
  EXPECT_EQ(Fenetre->TexteComposante("1", 2).toStdString(), TAccesClasses::GetNom(Base, Classe(1)));
  EXPECT_EQ(Fenetre->TexteComposante("1", 3).toStdString(), TAccesPartiesDeClasse::GetNomFormate(Base, Partie(2, 'a'), 3));
  EXPECT_TRUE(Fenetre->ListeSurRequeteEdition());
  EXPECT_FALSE(Fenetre->ListePartiesDeGroupeSurAccederInfoFantome(3).isEmpty());
  EXPECT_TRUE(Fenetre->TitreListePartiesDeGroupe->Caption().contains(QString::fromStdString(TAccesGroupes::GetNom(Base, g))));
  (void)KitTest::Rendu(*Fenetre, "FicheAffGroupeComposantes");

  Fenetre->ListePartiesDeGroupe->SelectionnerLigne(2);  // the second component (the kit keeps ranks)
  Fenetre->GererSelectionListePartiesDeGroupes();
  EXPECT_EQ(Fenetre->GenreComposante(), GenrePartieDeClasse);
  EXPECT_EQ(Fenetre->NumeroComposante(), Partie(2, 'a'));
  void* container = nullptr;
  ASSERT_EQ(Fenetre->QueryInterface(IAffichageContainerEleveComposante::IID, &container), S_OK);
  EXPECT_EQ(static_cast<IAffichageContainerEleveComposante*>(container)->GenreContainer(), 1);
  ASSERT_EQ(Fenetre->QueryInterface(IAffichageContainerEleve::IID, &container), S_OK);
  EXPECT_EQ(static_cast<IAffichageContainerEleve*>(container)->GroupeCourant(), g);

  Appli.ElementsGroupes = {{g, GenreClasse, Classe(1)}};
  Fenetre->Actualiser(0);
  EXPECT_FALSE(Fenetre->PanelFenetrePartiesDeGroupe->isHidden());
  EXPECT_TRUE(Fenetre->PanelListePartiesDeGroupe->isHidden());
  EXPECT_TRUE(Fenetre->TitreListePartiesDeGroupe->isHidden());
  EXPECT_EQ(Fenetre->GroupeCourant(), 0u);
  EXPECT_EQ(Fenetre->NumeroComposante(), Classe(1));
  EXPECT_FALSE(Fenetre->ListeSurRequeteEdition());

  Appli.ElementsGroupes.clear();
  Fenetre->Actualiser(0);
  EXPECT_FALSE(Fenetre->PanelMessagePartiesDeGroupe->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetrePartiesDeGroupe->isHidden());
  EXPECT_EQ(Fenetre->NumeroComposante(), 0u);
}

// A group in a child course whose father it is not in answers the message without a dialog;
// another group takes the picked class at once (no placed course) and gives it back on removal.
TEST_F(FicheAffGroupeTest, AjoutRefuseAuGroupeNonEditablePuisAjoutEtRetrait) {
  const std::uint32_t bloque = Groupe("B", {{GenreClasse, Classe(2)}});
  const std::uint32_t g = Groupe("G", {{GenreClasse, Classe(1)}});
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
  const std::uint32_t pere = CoursSansProfesseur(GenreClasse, Classe(3));
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  ASSERT_TRUE(ModifierRessourcesCours(*edt, cible, GenreGroupe, {}, {bloque}, TypeDomaineHebdomadaire::AnneeEntiere())
                  .empty());
  Appli.Genre = GenreListeAffGroupeGroupes;
  Appli.ElementsGroupes = {{bloque, 1, bloque}};
  Appli.Choix.Ajouter(GenreClasse, Classe(3));
  Ouvrir();
  TEnregistreurMessages messages;
  bool accepte = true, continuer = true;
  Fenetre->AjouterComposantes(accepte, continuer);
  EXPECT_FALSE(accepte);
  EXPECT_FALSE(continuer);
  EXPECT_EQ(Appli.Dialogues, 0);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TexteTraduit("FicAffGroupeEtComposanteGroupeNonEditable"));
  EXPECT_EQ(messages.Messages[0].Titre, TexteTraduit("FicAffGroupeEtComposanteTitreGroupeNonEditable"));
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupe(Base, bloque), 1u);

  // A cancelled dialog changes nothing.
  Appli.ElementsGroupes = {{g, 1, g}};
  Fenetre->Actualiser(0);
  Appli.Reponse = 2;
  accepte = true;
  Fenetre->AjouterComposantes(accepte, continuer);
  EXPECT_FALSE(accepte);
  EXPECT_EQ(Appli.Dialogues, 1);
  EXPECT_EQ(Fenetre->LignesComposantes().size(), 1u);

  Appli.Reponse = 1;
  accepte = true;
  Fenetre->AjouterComposantes(accepte, continuer);
  EXPECT_TRUE(accepte);
  EXPECT_TRUE(continuer);
  ASSERT_EQ(Fenetre->LignesComposantes().size(), 2u);
  EXPECT_EQ(Fenetre->LignesComposantes()[1].Numero, Classe(3));

  // The removal is confirmed, then the row is gone.
  std::vector<std::string> questions;
  DialoguesDonnees(Contexte).AfficherMessage = [&questions](const std::string& texte, std::uint8_t, std::uint8_t,
                                                            const std::string&) {
    questions.push_back(texte);
    return 6;
  };
  Fenetre->ListePartiesDeGroupe->SelectionnerLigne(2);  // the second component (the kit keeps ranks)
  Fenetre->ListePartiesDeGroupeSurSuppression();
  ASSERT_EQ(Fenetre->LignesComposantes().size(), 1u);
  EXPECT_EQ(Fenetre->LignesComposantes()[0].Numero, Classe(1));
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupe(Base, g), 1u);
}

// With students managed and the school-life switch on, a selected group hosts the students
// display under its components, with the window as its container; without a selection the
// display is hidden and handed over to be freed once the events under way are done.
TEST_F(FicheAffGroupeTest, AffichageDesElevesHeberge) {
  const std::uint32_t g = Groupe("G", {{GenreClasse, Classe(1)}});
  Appli.Genre = GenreListeAffGroupeGroupes;
  Appli.Eleves = Appli.VieScolaire = true;
  Appli.ElementsGroupes = {{g, 1, g}};
  Ouvrir();
  QPointer<TFicheAffEleves> eleves = Fenetre->AffichageEleves();
  ASSERT_FALSE(eleves.isNull());
  EXPECT_EQ(Appli.Container, Fenetre.get());
  EXPECT_FALSE(Fenetre->PanelFenetreEleve->isHidden());
  ASSERT_NE(eleves->ControlePrincipal(), nullptr);
  EXPECT_EQ(eleves->ControlePrincipal()->parentWidget(), Fenetre->PanelFenetreEleve);
  // The components above, the students 6 pixels below them.
  EXPECT_EQ(Fenetre->PanelFenetrePartiesDeGroupe->height(), Fenetre->height() / 2);
  EXPECT_EQ(Fenetre->PanelFenetreEleve->y(), Fenetre->height() / 2 + 6);
  EXPECT_GE(Fenetre->ListePartiesDeGroupe->NumeroColonne("3"), 1);  // the students column
  std::uint32_t ressource = 0;
  std::uint8_t genre = 0;
  ASSERT_TRUE(eleves->RessourceDesignee(ressource, genre));
  EXPECT_EQ(ressource, g);
  EXPECT_EQ(genre, GenreGroupe);
  (void)KitTest::Rendu(*Fenetre, "FicheAffGroupeAvecEleves");
  // A chosen component is what the students display shows.
  Fenetre->ListePartiesDeGroupe->SelectionnerLigne(1);
  Fenetre->GererSelectionListePartiesDeGroupes();
  ASSERT_TRUE(eleves->RessourceDesignee(ressource, genre));
  EXPECT_EQ(ressource, Classe(1));
  EXPECT_EQ(genre, GenreClasse);

  Appli.ElementsGroupes.clear();
  Fenetre->Actualiser(0);
  EXPECT_TRUE(Fenetre->PanelFenetreEleve->isHidden());
  EXPECT_EQ(Fenetre->AffichageEleves(), nullptr);
  EXPECT_FALSE(eleves.isNull());  // not freed under the refresh
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(eleves.isNull());
}

// The identify button merges the second chosen group into the first: its courses go to the
// first, it goes, and the list shows the groups left.
TEST_F(FicheAffGroupeTest, IdentificationDeDeuxGroupes) {
  const std::uint32_t g1 = Groupe("G1", {{GenreClasse, Classe(1)}});
  const std::uint32_t g2 = Groupe("G2", {{GenrePartieDeClasse, Partie(1, 'a')}});
  const std::uint32_t cours = Cours(Ecole.Professeurs.at(0), GenreGroupe, g2);
  Appli.Classes = {{GenreClasse, Classe(1)}};
  Ouvrir();
  ASSERT_EQ(Fenetre->GroupesSelection().NombreGroupes(), 2u);
  Fenetre->ListeGroupesVS->SelectionnerLigne(Rang(LigneGroupe("G1")));
  Fenetre->ListeGroupesVS->SelectionnerLigne(Rang(LigneGroupe("G2")));
  Fenetre->GererSelectionListeGroupesDeLaClasse();
  ASSERT_EQ(Fenetre->GroupesChoisis(), (std::vector<std::uint32_t>{g1, g2}));
  ASSERT_TRUE(Fenetre->BoutonIdentifierGroupes->isEnabled());
  Fenetre->BoutonIdentifierGroupesClick();
  EXPECT_EQ(Fenetre->GroupesSelection().NombreGroupes(), 1u);
  EXPECT_TRUE(TRelationCoursRessource::Existe(Base, cours, GenreGroupe, g1));
  EXPECT_FALSE(TRelationCoursRessource::Existe(Base, cours, GenreGroupe, g2));
}

}  // namespace
}  // namespace brevanor
