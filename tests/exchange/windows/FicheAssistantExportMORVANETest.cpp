// The grade-book export assistant's window, headless, on a school built through the orders:
// the first page with its counts and its step lit in the column, the courses to export, and
// the folder page writing the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/gradebook/AssistantNotes.h"
#include "exchange/gradebook/ExportationNotes.h"
#include "exchange/windows/FicheAssistantExportMORVANE.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/settings/ReglagesBase.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Dates.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/engine/OutilsFenetresMoteur.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

using TDH = TypeDomaineHebdomadaire;

class FicheAssistantExportMORVANEEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-morvane-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier / "sortie");
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, base->GetNumero());
    // Two weekly courses of the class and the teacher, each at a place of its own.
    for (std::uint32_t k = 0; k < 2; ++k) {
      const std::uint32_t eleves[] = {ecole.Classes[0]};
      const std::uint32_t n =
          CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0, GenreClasse, eleves);
      ASSERT_NE(n, 0u);
      const std::uint32_t cible[] = {n};
      ASSERT_TRUE(ModifierRessourcesCours(edt, cible, GenreProfesseur, {}, {ecole.Professeurs[0]}, TDH::AnneeEntiere())
                      .empty());
      for (std::uint32_t p = 6 * k; p < TCours::NonPlace(base) && TCours::GetPlace(base, n) >= TCours::NonPlace(base); ++p)
        (void)PlacerCours(edt, n, p, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3);
      ASSERT_LT(TCours::GetPlace(base, n), TCours::NonPlace(base));
    }
  }
  void TearDown() override {
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // The window shown, moved on to the page of the courses to export.
  std::unique_ptr<TFicheAssistantExportMORVANE> OuvrirSurLesCours() {
    std::unique_ptr<TFicheAssistantExportMORVANE> f(
        TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
    f->show();
    f->CliquerSuivant();
    QApplication::processEvents();
    EXPECT_EQ(f->Modele().PageCourante(), PA_DefCoursProf);
    return f;
  }
  // The rank of the list's first course row (the class heading first) and its row; 0 without.
  static int PremiereRangeeCours(TFicheAssistantExportMORVANE& f, TypeAffichageCoursExportMORVANE& ligne) {
    for (std::uint32_t r = 1; r <= f.Modele().Infos.NombreLignes(); ++r)
      if (f.Modele().Infos.LigneParRang(r, ligne) && ligne.Niveau == NA_Cours) return static_cast<int>(r);
    return 0;
  }
  // The colour of the pixel at a point of a child, in the window's image.
  static QColor Pixel(const QImage& image, QWidget& fenetre, QWidget& enfant, QPoint point) {
    return image.pixelColor(enfant.mapTo(&fenetre, point));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(FicheAssistantExportMORVANEEssai, FromTheAnalysisToTheFilesWritten) {
  std::unique_ptr<TFicheAssistantExportMORVANE> f(
      TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString("Export vers MORVANE"));
  EXPECT_EQ(f->LabelTitre->Caption(), QString("ETAPE 1 : ANALYSE DE LA BASE"));
  EXPECT_EQ(f->LabelsAnalyse[0]->Caption(), QString("Votre base ZOK contient 2 cours."));
  EXPECT_TRUE(f->LabelTousExportables->isVisible());
  EXPECT_FALSE(f->BtnVoirNonExportables->isVisible());
  EXPECT_EQ(f->BtnSuivant->Caption(), QString("&Suivant >"));
  ASSERT_EQ(f->LibellesEtapes.size(), 9u);
  QImage image = KitTest::Rendu(*f, "exchange-morvane-1-analyse");
  // The current step's label is lit, the next one on the column's face; the next button
  // stands at the right edge, "&Fermer" left of it.
  const QColor allume = Pixel(image, *f, *f->LibellesEtapes[0], {1, 1});
  const QColor eteint = Pixel(image, *f, *f->LibellesEtapes[1], {1, 1});
  EXPECT_EQ(allume, VersQColor(0x40A0FF)) << allume.name().toStdString();
  EXPECT_EQ(eteint, VersQColor(0xE0E8E8)) << eteint.name().toStdString();
  EXPECT_LT(f->BtnFermer->geometry().right(), f->BtnSuivant->geometry().left());

  f->CliquerSuivant();
  QApplication::processEvents();
  EXPECT_EQ(f->LabelTitre->Caption(), QString("ETAPE 3 : COURS A EXPORTER"));
  TBVSkinListe* liste = f->Listes[PA_DefCoursProf];
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->isVisible());
  EXPECT_EQ(liste->RowCount(), 3);  // the header and the two courses
  image = KitTest::Rendu(*f, "exchange-morvane-3-cours");
  EXPECT_EQ(Pixel(image, *f, *f->LibellesEtapes[2], {1, 1}), VersQColor(0x40A0FF));

  // On to the folder page: the group names, the services, the students' page passed.
  for (int i = 0; i < 8 && f->Modele().PageCourante() != PA_ChoixRepertoire; ++i) f->CliquerSuivant();
  ASSERT_EQ(f->Modele().PageCourante(), PA_ChoixRepertoire);
  EXPECT_EQ(f->BtnSuivant->Caption(), QString("&Terminer"));
  EXPECT_FALSE(f->BtnSuivant->isEnabled());
  f->ChoisirDossier = [&](std::string& d) {
    d = (Dossier / "sortie").string();
    return true;
  };
  f->BtnParcourir->OnClick(f->BtnParcourir);
  ASSERT_TRUE(f->BtnEcrire->isEnabled());
  f->BtnEcrire->OnClick(f->BtnEcrire);
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(Dossier / "sortie" / "ZOK_COURS.DBF"));
  EXPECT_TRUE(f->LabelResultat->Caption().startsWith("La procédure d'export vers MORVANE est terminée."))
      << f->LabelResultat->Caption().toStdString();
  EXPECT_TRUE(f->BtnSuivant->isEnabled());
  image = KitTest::Rendu(*f, "exchange-morvane-12-repertoire");
  // The success text in green.
  const QRect zone(f->LabelResultat->mapTo(f.get(), QPoint(0, 0)), QSize(f->LabelResultat->width(), 16));
  const QColor texte = KitTest::PlusSombre(image, zone);
  EXPECT_GT(texte.green(), texte.red() + 40) << texte.name().toStdString();
}

// A course without teacher: page 1 counts it, shows its button and the long next button, with
// "&Fermer" still beside it.
TEST_F(FicheAssistantExportMORVANEEssai, ACourseThatCannotGoShowsItsButtonAndTheLongNextButton) {
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, base->GetNumero());
  const std::uint32_t eleves[] = {ecole.Classes[0]};
  ASSERT_NE(CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0, GenreClasse, eleves),
            0u);
  std::unique_ptr<TFicheAssistantExportMORVANE> f(
      TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->LabelsAnalyse[4]->Caption(), QString("un cours n'est pas exportable :"));
  EXPECT_TRUE(f->BtnVoirNonExportables->isVisible());
  EXPECT_FALSE(f->LabelTousExportables->isVisible());
  EXPECT_EQ(f->BtnSuivant->Caption(), QString("&Poursuivre l'export en ignorant ces cours"));
  EXPECT_LT(f->BtnFermer->geometry().right(), f->BtnSuivant->geometry().left());
  (void)KitTest::Rendu(*f, "exchange-morvane-1-non-exportables");
  f->BtnVoirNonExportables->OnClick(f->BtnVoirNonExportables);
  EXPECT_EQ(f->LabelTitre->Caption(), QString("ETAPE 2 : COURS NON EXPORTABLES"));
  EXPECT_EQ(f->Listes[PA_CoursNonValides]->RowCount(), 2);
}

// A run that raises: the files are not written, the base is as it was, the error is shown
// under the red text and "&Terminer" stays disabled.
TEST_F(FicheAssistantExportMORVANEEssai, ARunThatRaisesShowsItsErrorAndLeavesTheFolder) {
  std::unique_ptr<TFicheAssistantExportMORVANE> f(
      TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
  f->show();
  for (int i = 0; i < 12 && f->Modele().PageCourante() != PA_ChoixRepertoire; ++i) f->CliquerSuivant();
  ASSERT_EQ(f->Modele().PageCourante(), PA_ChoixRepertoire);
  f->Modele().DefinirDossier((Dossier / "sortie").string());
  const bool modifiee = base->GetModifiee();
  DefinirSuspensionTachesNotes(contexte, [](bool suspendre) {
    if (suspendre) throw std::runtime_error("Disque plein");
  });
  f->EcrireFichiers();
  DefinirSuspensionTachesNotes(contexte, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::is_empty(Dossier / "sortie"));
  EXPECT_EQ(base->GetModifiee(), modifiee);
  EXPECT_TRUE(f->LabelResultat->Caption().startsWith("ZOK a rencontré un problème pendant l'écriture des fichiers DBF."))
      << f->LabelResultat->Caption().toStdString();
  EXPECT_TRUE(f->LabelResultat->Caption().contains("Disque plein"));
  EXPECT_FALSE(f->BtnSuivant->isEnabled());
}

// A grade-book name another group already uses: the window tells it and the name stays.
TEST_F(FicheAssistantExportMORVANEEssai, ANameAnotherGroupUsesIsToldAndChangesNothing) {
  std::uint32_t groupes[2] = {};
  for (const char* nom : {"G1", "H1"}) {
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, nom);
    groupes[nom[0] == 'H'] = essai::detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
    ASSERT_NE(groupes[nom[0] == 'H'], 0u) << ecole.Erreur;
  }
  std::unique_ptr<TFicheAssistantExportMORVANE> f(
      TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
  f->Modele().Infos.ChargerGroupes();
  std::uint32_t rang = 0;
  TypeAffichageGroupeExportMORVANE ligne;
  for (std::uint32_t r = 1; r <= f->Modele().Infos.NombreGroupes() && rang == 0; ++r)
    if (f->Modele().Infos.LigneGroupeParRang(r, ligne) && ligne.Composante == 0 && ligne.Groupe == groupes[0]) rang = r;
  ASSERT_NE(rang, 0u);
  TEnregistreurMessages messages;
  f->RenommerGroupe(rang, "H1");
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Il y a déjà un groupe MORVANE portant ce nom");
  EXPECT_EQ(messages.Messages[0].Titre, "Modification Impossible");
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, groupes[0]), "G1");
  f->RenommerGroupe(rang, "G2");
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, groupes[0]), "G2");
}

// The courses to export: a course row shows its status picture two pixels into the last
// column; a header click sorts on the column's rank plus one, the services page on its own
// three types, and a column the page does not sort on changes nothing.
TEST_F(FicheAssistantExportMORVANEEssai, StatusPicturesAndTheHeaderSort) {
  const QImage attendue = ImageParNom("CoursExportMVCours&Service");
  ASSERT_GT(attendue.width(), 2);
  std::unique_ptr<TFicheAssistantExportMORVANE> f = OuvrirSurLesCours();
  ASSERT_EQ(f->Modele().PageCourante(), PA_DefCoursProf);
  TBVSkinListe* liste = f->Listes[PA_DefCoursProf];
  TypeAffichageCoursExportMORVANE ligne;
  const int rangee = PremiereRangeeCours(*f, ligne);
  ASSERT_NE(rangee, 0);
  ASSERT_EQ(ligne.StatutExport, 0);
  // The course made co-taught (its record's flag): by class, its picture in the third column.
  TypeCours cours;
  ASSERT_TRUE(TCours::Lire(base, ligne.Cours, cours));
  cours.CoEnseignement = 1;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), ligne.Cours, &cours));
  ASSERT_EQ(f->Modele().Infos.TypeDeListe(), ListeParClasse);
  const QImage image = KitTest::Rendu(*f, "exchange-morvane-3-statuts");
  // The picture's own opaque pixel nearest its centre, and the same point in the window.
  const auto verifier = [&](const QImage& attendue, int colonne, bool aDroite) {
    const TRect cellule = liste->RectangleDeCellule(colonne, rangee);
    const int gauche = aDroite ? cellule.Right - 3 - attendue.width() : cellule.Left + 2;
    const int haut = cellule.Top + (cellule.Hauteur() - attendue.height()) / 2;
    for (int y = attendue.height() / 2; y < attendue.height(); ++y)
      for (int x = 0; x < attendue.width(); ++x) {
        if (attendue.pixelColor(x, y).alpha() != 255) continue;
        const QColor peint = image.pixelColor(liste->ListeInterne()->mapTo(f.get(), QPoint(gauche + x, haut + y)));
        EXPECT_EQ(peint.rgb(), attendue.pixelColor(x, y).rgb()) << colonne << ": " << peint.name().toStdString();
        return;
      }
    ADD_FAILURE() << "no opaque pixel in the picture of column " << colonne;
  };
  verifier(attendue, 5, false);
  const QImage coEnseignement = ImageParNom("CoursCoEnseignement");
  ASSERT_GT(coEnseignement.width(), 2);
  verifier(coEnseignement, 2, true);

  // The selected course (clicked as the kit selects: its grid row) stays selected through each
  // sort; it is read at its rank whatever the fixed rows above it when clicked.
  liste->SetFixedRows(2);
  liste->SetRowCount(liste->RowCount() + 1);
  liste->ListeInterne()->SelectionnerLigneSeule({0, rangee + liste->FixedRows() - 1});
  ASSERT_EQ(liste->LigneSelectionnee(1), static_cast<std::uint32_t>(rangee));
  for (const auto& [colonne, type] : {std::pair{"Matière", 2}, std::pair{"ExportMorvane", 6}, std::pair{"RessourcePrinc", 1}}) {
    liste->SetColonneTri(1, colonne);
    liste->SurTrierColonnes(liste, 0);
    EXPECT_EQ(f->Modele().Infos.LignesCours.TypeTri(), type) << colonne;
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1) << colonne;
    TypeAffichageCoursExportMORVANE choisie;
    ASSERT_TRUE(f->Modele().Infos.LigneParRang(liste->LigneSelectionnee(1), choisie));
    EXPECT_EQ(choisie.Cours, ligne.Cours) << colonne;
  }
  EXPECT_FALSE(f->Modele().TrierSelonColonne("Inconnue"));
  f->Modele().Sauter(PA_verifServicesNotation);
  for (const auto& [colonne, type] : {std::pair{"Matière", 2}, std::pair{"RessourceSec", 3}, std::pair{"RessourcePrinc", 7}}) {
    EXPECT_TRUE(f->Modele().TrierSelonColonne(colonne));
    EXPECT_EQ(f->Modele().Infos.LignesCours.TypeTri(), type) << colonne;
  }
  EXPECT_FALSE(f->Modele().TrierSelonColonne("Durée"));
}

// A click in a course row's status cell runs the selection dialog: three rows, each showing the
// status picture centred in column "1" and its text in column "2"; the third row validated
// gives the course "Ne pas exporter"; "Annuler" changes nothing.
TEST_F(FicheAssistantExportMORVANEEssai, TheStatusChooserIsTheSelectionDialog) {
  std::unique_ptr<TFicheAssistantExportMORVANE> f = OuvrirSurLesCours();
  ASSERT_EQ(f->Modele().PageCourante(), PA_DefCoursProf);
  TBVSkinListe* liste = f->Listes[PA_DefCoursProf];
  TypeAffichageCoursExportMORVANE ligne;
  const int rangee = PremiereRangeeCours(*f, ligne);
  ASSERT_NE(rangee, 0);
  ASSERT_EQ(ligne.StatutExport, 0);
  const auto statut = [&] {
    TypeCours cours;
    EXPECT_TRUE(TCours::Lire(base, ligne.Cours, cours));
    return cours.StatusExportMorVane;
  };
  // The program's chooser, its answer kept.
  int choix = -9;
  f->ChoisirStatut = [&f, &choix, programme = f->ChoisirStatut](std::uint8_t s) { return choix = programme(s); };
  // Acts in the dialog once it shows (its loop runs), then ends it by the button given.
  const auto choisir = [&](std::function<void(TFicheSelection&)> action) {
    int essais = 0;
    std::function<void()> agir = [&] {
      TFicheSelection* d = f->ChoixStatut().Dialogue();
      if ((d == nullptr || !d->isVisible()) && ++essais < 1000) return Ensuite(agir);
      ASSERT_NE(d, nullptr);
      action(*d);
    };
    Ensuite(agir);
    ASSERT_TRUE(liste->ListeInterne()->EditerCelluleCourante({5, rangee}));
    QApplication::processEvents();
  };

  choisir([&](TFicheSelection& d) {
    EXPECT_EQ(d.Caption().toStdString(), "Sélectionner le statut d'export vers MORVANE");
    EXPECT_EQ(d.BoutonAnnuler->Caption().toStdString(), "Annuler");
    TZoKCustomList* l = d.ListeSelection->ListeInterne();
    ASSERT_EQ(l->RowCount(), 3);
    ASSERT_EQ(d.ListeSelection->NombreColonnesNommees(), 2);
    EXPECT_EQ(d.ListeSelection->GetNomColonne(1), "1");
    EXPECT_EQ(d.ListeSelection->GetNomColonne(2), "2");
    const QImage image = KitTest::Rendu(d, "exchange-morvane-choix-statut");
    for (int r = 0; r < 3; ++r) {
      // The picture centred in its cell: its opaque pixel nearest the middle row, at the same
      // point of the dialog.
      const QImage attendue = ImageParNom(ImageStatutExport(static_cast<std::uint8_t>(r), true));
      ASSERT_GT(attendue.width(), 2) << r;
      const TRect cellule = l->RectangleDeCellule(0, r);
      const int gauche = cellule.Left + (cellule.Largeur() - attendue.width()) / 2;
      const int haut = cellule.Top + (cellule.Hauteur() - attendue.height()) / 2;
      bool vu = false;
      for (int y = attendue.height() / 2; y < attendue.height() && !vu; ++y)
        for (int x = 0; x < attendue.width() && !vu; ++x)
          if (attendue.pixelColor(x, y).alpha() == 255) {
            const QColor peint = image.pixelColor(l->mapTo(&d, QPoint(gauche + x, haut + y)));
            EXPECT_EQ(peint.rgb(), attendue.pixelColor(x, y).rgb()) << r << ": " << peint.name().toStdString();
            vu = true;
          }
      EXPECT_TRUE(vu) << r;
      // The status text in the second column.
      const TRect texte = l->RectangleDeCellule(1, r);
      const QRect zone(l->mapTo(&d, QPoint(texte.Left + 3, texte.Top + 2)), QSize(texte.Largeur() - 6, texte.Hauteur() - 4));
      EXPECT_GT(PixelsSombres(image, zone, 128), 8) << r;
    }
    d.ListeSelection->CliquerLigne(3);
    EXPECT_TRUE(d.BoutonValider->isEnabled());
    d.BoutonValider->Cliquer();
  });
  EXPECT_EQ(choix, 2);
  EXPECT_EQ(statut(), 2);
  // The course's row follows the base.
  bool montree = false;
  TypeAffichageCoursExportMORVANE apres;
  for (std::uint32_t r = 1; r <= f->Modele().Infos.NombreLignes(); ++r)
    if (f->Modele().Infos.LigneParRang(r, apres) && apres.Niveau == NA_Cours && apres.Cours == ligne.Cours) {
      EXPECT_EQ(apres.StatutExport, 2);
      montree = true;
    }
  EXPECT_TRUE(montree);

  choisir([](TFicheSelection& d) {
    d.ListeSelection->CliquerLigne(1);
    d.BoutonAnnuler->Cliquer();
  });
  EXPECT_EQ(choix, -1);
  EXPECT_EQ(statut(), 2);
  EXPECT_TRUE(f->isVisible());
}

// The buttons that leave the assistant: "Extraire ces cours pour les modifier" extracts the
// course without teacher alone and sends to the course list; "Changer d'année scolaire", shown
// only when the base's year does not suit today, opens the year's dialog; "Activer la gestion
// des élèves" switches the students on and sends to the students list ("Importer les élèves" to
// that of "ZOKANNUEL" with the annual-display flag); "Extraire les classes et parties de classes
// sans élève" hands the class found to the displays; each closes the window.
TEST_F(FicheAssistantExportMORVANEEssai, TheButtonsThatLeaveChangeTheBaseAndNameTheirDisplay) {
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, base->GetNumero());
  const std::uint32_t eleves[] = {ecole.Classes[0]};
  const std::uint32_t sansProfesseur =
      CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0, GenreClasse, eleves);
  ASSERT_NE(sansProfesseur, 0u);
  std::vector<TAffichageCibleNotes> cibles;
  // The program's lists the buttons prepare, and the annual-display flag.
  TContexteListes listes;
  DemarrerContexteListes(listes);
  bool annuel = false;
  const auto colonneStatutMontree = [&listes](std::uint8_t type, std::uint8_t liste) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneCatalogue(listes.Catalogue, type, liste, "ColCoursStatusExportMorVane", l, n))
        << int{type} << " " << int{liste};
    return (l.Options & OptionColonneAffichee) != 0;
  };
  // The user hid the column in the course lists of "ZOK" and "ZOKANNUEL".
  for (const std::uint8_t type : {TypeGroupeZOK, TypeGroupeZOKAnnuel}) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    ASSERT_TRUE(TrouverColonneCatalogue(listes.Catalogue, type, listescatalogue::Cours, "ColCoursStatusExportMorVane",
                                        l, n));
    l.Options &= static_cast<std::uint8_t>(~OptionColonneAffichee);
    listes.Catalogue.Catalogue->Ecrire(n, l);
  }
  for (const std::uint8_t type : {TypeGroupeZOK, TypeGroupeZOKAnnuel})
    ASSERT_FALSE(colonneStatutMontree(type, listescatalogue::Cours)) << int{type};
  const bool autreGroupe = colonneStatutMontree(TypeGroupeCOUR, listescatalogue::Cours);
  const bool imprimee = colonneStatutMontree(TypeGroupeZOK, listescatalogue::Cours + 1);
  const auto ouvrir = [&] {
    std::unique_ptr<TFicheAssistantExportMORVANE> f(
        TFicheAssistantExportMORVANE::Creer(contexte, TEtablissement::NumeroPrincipal(base)));
    f->AllerVersAffichage = [&cibles](const TAffichageCibleNotes& c) { cibles.push_back(c); };
    f->ListesProgramme = [&listes] { return &listes; };
    f->AffichageAnnuel = [&annuel] { return annuel; };
    f->show();
    QApplication::processEvents();
    return f;
  };
  auto f = ouvrir();
  f->BtnVoirNonExportables->OnClick(f->BtnVoirNonExportables);
  ASSERT_TRUE(f->BtnExtraireCours->isVisible());
  EXPECT_LT(f->Listes[PA_CoursNonValides]->geometry().bottom(), f->BtnExtraireCours->geometry().top());
  f->BtnExtraireCours->OnClick(f->BtnExtraireCours);
  QApplication::processEvents();
  EXPECT_FALSE(f->isVisible());
  ASSERT_EQ(cibles.size(), 1u);
  EXPECT_EQ(cibles[0].Groupe, "ZOK");
  EXPECT_EQ(cibles[0].Onglet, "COURS");
  EXPECT_EQ(cibles[0].Affichage, "LISTE");
  // The course lists of the timetable's two work groups show the export status, on screen; the
  // other groups' and the printed lists keep theirs.
  EXPECT_TRUE(colonneStatutMontree(TypeGroupeZOK, listescatalogue::Cours));
  EXPECT_TRUE(colonneStatutMontree(TypeGroupeZOKAnnuel, listescatalogue::Cours));
  EXPECT_EQ(colonneStatutMontree(TypeGroupeCOUR, listescatalogue::Cours), autreGroupe);
  EXPECT_EQ(colonneStatutMontree(TypeGroupeZOK, listescatalogue::Cours + 1), imprimee);
  EXPECT_EQ(listes.Affichages.RessourceDemandee, 0u);
  EXPECT_NE(TCours::GetEstExtrait(base, sansProfesseur), 0);
  for (const std::uint32_t c : ecole.Cours) EXPECT_EQ(TCours::GetEstExtrait(base, c), 0) << c;

  // A school year far behind today: "Changer d'année scolaire" closes and opens the dialog.
  contexte.DefinirHorloge([] { return platform::EncoderDate(2099, 1, 15); });
  f = ouvrir();
  ASSERT_TRUE(f->BtnChangerAnnee->isVisible());
  EXPECT_TRUE(f->LabelAnnee->isVisible());
  EXPECT_EQ(f->BtnChangerAnnee->width(), f->BtnVoirNonExportables->width());
  int dialogues = 0;
  f->ChangerAnneeScolaire = [&dialogues] { ++dialogues; };
  f->BtnChangerAnnee->OnClick(f->BtnChangerAnnee);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(dialogues, 1);
  const double dansLAnnee = base->Infos().DebutAnnee() + 10;
  contexte.DefinirHorloge([dansLAnnee] { return dansLAnnee; });

  f = ouvrir();
  EXPECT_FALSE(f->BtnChangerAnnee->isVisible());
  ASSERT_FALSE(LireChamp<ChampGestionEleves>(base->Infos()));
  f->Modele().Sauter(PA_VerifActivationEleves);
  QApplication::processEvents();
  ASSERT_TRUE(f->BtnActiverEleves->isVisible());
  f->BtnActiverEleves->OnClick(f->BtnActiverEleves);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(LireChamp<ChampGestionEleves>(base->Infos()));
  ASSERT_EQ(cibles.size(), 2u);
  EXPECT_EQ(cibles[1].Groupe, "ZOK");
  EXPECT_EQ(cibles[1].Onglet, "ELEVE");
  EXPECT_EQ(cibles[1].Affichage, "LISTE");

  // With the annual-display flag, "Importer les élèves" opens the students list of "ZOKANNUEL".
  annuel = true;
  f = ouvrir();
  f->Modele().Sauter(PA_VerifPresenceEleves);
  QApplication::processEvents();
  ASSERT_TRUE(f->BtnImporterEleves->isVisible());
  f->BtnImporterEleves->OnClick(f->BtnImporterEleves);
  EXPECT_FALSE(f->isVisible());
  ASSERT_EQ(cibles.size(), 3u);
  EXPECT_EQ(cibles[2].Groupe, "ZOKANNUEL");
  EXPECT_EQ(cibles[2].Onglet, "ELEVE");

  // With a student (of no class), the class left without students once the courses were
  // judged is found after the services' summary: extracted alone, and handed to the displays to
  // be selected.
  TypeEleve eleve = TEleve::Vierge(base);
  EcrireTexteCourt(&eleve.Nom, LongueurNomEleve, "SANSCLASSE");
  ASSERT_NE(essai::detail::ecoleOrdresCreer(base, "ELEVE", "TOrdreCreerEleveSurModele", eleve, ecole), 0u) << ecole.Erreur;
  f = ouvrir();
  ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(ecole.Classes[0]));
  ASSERT_TRUE(TProcedureOrdre(TAccesClasses::Table(base), "TOrdreModifierEffectifClasse", 0)
                  .Cardinal("Effectif", 0)
                  .Executer(nullptr));
  f->Modele().Sauter(PA_verifServicesNotation);
  f->CliquerSuivant();
  QApplication::processEvents();
  ASSERT_EQ(f->Modele().PageCourante(), PA_VerifClassesVides);
  ASSERT_TRUE(f->BtnExtraireClasses->isVisible());
  const auto sansEleve = f->Modele().RessourceSansEleve;
  ASSERT_NE(sansEleve.second, 0u);
  f->BtnExtraireClasses->OnClick(f->BtnExtraireClasses);
  EXPECT_FALSE(f->isVisible());
  ASSERT_EQ(cibles.size(), 4u);
  EXPECT_EQ(cibles[3].Onglet, "CLA");
  EXPECT_EQ(cibles[3].Affichage, "ELEVE");
  EXPECT_TRUE(EstExtraitGenre(base, GenreClasse, ecole.Classes[0]));
  EXPECT_EQ(listes.Affichages.GenreRessourceDemandee, sansEleve.first);
  EXPECT_EQ(listes.Affichages.RessourceDemandee, sansEleve.second);
}

}  // namespace
}  // namespace brevanor
