// The coherence checker's resolution panel opened headless over a school built through the
// product's orders: its boxes docked into a scroll box as the checker docks them, showing the
// failure's teacher, class or course, their changes reaching the base through the models, the
// narrow panel's button and floating course list, and a base open for consultation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <algorithm>
#include <map>
#include <memory>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "engine/models/ModeleVerificationCoherence.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "engine/verifier/VerificateurAcces.h"
#include "model/courses/Cours.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/engine/FormCoherenceVariable.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;

namespace {

class FormCoherenceVariableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fonts are found before the settings move the configuration folders.
    (void)QFontDatabase::families();
    reglages = std::make_unique<TReglagesTemporaires>();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    base = essai::OuvrirBaseProduitEssai(contexte, reglages->Dossier() / "ecole.ZOK");
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d;
    d.NombreCours = 12;
    d.Matieres = 4;
    d.Professeurs = 4;
    d.Classes = 2;
    d.Groupes = 1;
    d.Salles = 6;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    d.PourcentQuinzaines = 0;
    d.PourcentPeres = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    Sources = CreerSourcesCoherenceBase(contexte, 0);
    Form = std::make_unique<TFormCoherenceVariable>(contexte, 0);
    Form->SurModification = [this] { ++Modifications; };
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Boite = std::make_unique<TBVbsSkinScrollBox>();
    Boite->SetBVSkinData(&Skin);
    Boite->setObjectName("SkinScrollBoxVariable");
    Boite->setFrameShape(QFrame::NoFrame);
    Boite->resize(1100, 260);
    Boite->show();
  }
  void TearDown() override {
    if (Form) Form->ReprendreControles();
    Form.reset();
    Boite.reset();
    LibererMoteurBase(contexte, 0);
    InstallerApplicationKit(nullptr);
    Kit.reset();
  }

  // The courses the class takes itself, every week.
  std::vector<std::uint32_t> CoursDe(std::uint8_t genre, std::uint32_t numero) {
    std::vector<TCoursRessourceLu> lus;
    SourceVerificateur(contexte, 0)->Cours(genre, numero, TypeDomaineHebdomadaire::AnneeEntiere(), lus);
    std::vector<std::uint32_t> cours;
    for (const TCoursRessourceLu& c : lus)
      if (c.PartieClasse == 0 && !c.EstPere && c.Pere == 0) cours.push_back(c.Numero);
    return cours;
  }
  TContraintesHoraires Contraintes(std::uint8_t genre, std::uint32_t numero) {
    return Sources->Coherence.ContraintesHoraires(genre, numero);
  }
  // A combo box set by the user.
  static void Choisir(TBVbsSkinComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  // A control's rectangle in the scroll box's viewport.
  QRect Zone(const QWidget* w) const { return ZoneDans(Boite->viewport(), w); }
  static int PixelsSombres(const QImage& image, const QRect& zone) {
    return brevanor::PixelsSombres(image, zone, 110);
  }
  // The pixels of that rectangle not of its most frequent colour (text over a plain face).
  static int PixelsEncre(const QImage& image, const QRect& zone) {
    std::map<QRgb, int> couleurs;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++couleurs[image.pixel(x, y)];
    int total = 0, fond = 0;
    for (const auto& [c, n] : couleurs) {
      total += n;
      fond = std::max(fond, n);
    }
    return total - fond;
  }
  static int PixelsRouges(const QImage& image, const QRect& zone) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c(image.pixel(x, y));
        n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
      }
    return n;
  }
  QImage Peindre(const char* nom = nullptr) {
    QImage image(Boite->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    Boite->viewport()->render(&image);
    if (nom != nullptr) KitTest::Enregistrer(image, nom);
    return image;
  }
  // A list cell's rectangle in the viewport.
  QRect Cellule(TBVSkinListe* liste, int colonne, int ligne) const {
    const TRect r = liste->RectangleDeCellule(colonne, ligne);
    return QRect(liste->ListeInterne()->mapTo(Boite->viewport(), QPoint(r.Left, r.Top)),
                 QSize(r.Largeur(), r.Hauteur()));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  std::unique_ptr<TReglagesTemporaires> reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourcesCoherenceBase> Sources;
  std::unique_ptr<TFormCoherenceVariable> Form;
  TBVbsSkinData Skin;
  std::unique_ptr<TBVbsSkinScrollBox> Boite;
  int Modifications = 0;
};

}  // namespace

// A teacher's failure with the class beside it: the boxes go left to right with their
// captions, the two columns titled with the two names, the teacher's values shown; a change
// reaches the teacher in the base and the maxima are refilled from it.
TEST_F(FormCoherenceVariableTest, LesEditeursDUnProfesseurEtDeSaClasse) {
  const std::uint32_t prof = ecole.Professeurs.front(), classe = ecole.Classes.front();
  const std::vector<std::uint32_t> cours = CoursDe(2, classe);
  ASSERT_FALSE(cours.empty());
  TFormCoherenceVariable& f = *Form;
  Boite->resize(1760, 260);
  f.PreparerResolution(2, 0, prof, 2, classe, {classe}, cours, TypeDomaineHebdomadaire::AnneeEntiere());
  QWidget* maxima = f.DockerMaxima(Boite.get(), nullptr);
  QWidget* dj = f.DockerDemiJournees(Boite.get(), maxima);
  QWidget* plg = f.DockerPlagesLibres(Boite.get(), dj);
  QWidget* jeg = f.DockerHorairesAmenages(Boite.get(), plg);
  QWidget* liste = f.DockerListeCours(Boite.get(), jeg, nullptr);
  ASSERT_EQ(maxima, f.SkinGroupBoxMaxHRess);
  ASSERT_EQ(liste, f.SkinGroupBoxCours);
  EXPECT_EQ(dj->x(), maxima->geometry().right() + 1 + 4);
  EXPECT_EQ(plg->x(), dj->geometry().right() + 1 + 4);
  EXPECT_EQ(maxima->height(), Boite->viewport()->height());
  EXPECT_EQ(liste->geometry().right() + 1, Boite->viewport()->width()) << "the course list takes the rest";
  EXPECT_EQ(f.SkinGroupBoxMaxHRess->Caption(), "Maxima horaires");
  EXPECT_EQ(f.SkinGroupBoxDJT->Caption(), QString::fromUtf8("Demi-journées travaillées"));
  EXPECT_EQ(f.SkinGroupBoxPLG->Caption(), "Plages libres garanties");
  EXPECT_EQ(f.SkinGroupBoxCours->Caption(), "Liste des cours");
  EXPECT_EQ(f.SkinPuceMaxH1->Caption().toStdString(), Sources->Coherence.NomRessource(0, prof));
  EXPECT_EQ(f.SkinPuceMaxH2->Caption().toStdString(), Sources->Coherence.NomRessource(2, classe));
  EXPECT_TRUE(f.SkinPuceMaxH2->isVisible());
  EXPECT_EQ(f.SkinComboBoxMaxHj1->currentIndex(), Contraintes(0, prof).MaxHeuresParJour);
  EXPECT_FALSE(f.LabelTotalCalcule1->Caption().isEmpty());
  EXPECT_EQ(f.SkinListeCours->RowCount(), static_cast<int>(cours.size()) + 1);
  EXPECT_TRUE(f.SkinGroupBoxMaxHRess->isEnabled());
  // The class has no shortened days: one row, the teacher's, the box cut to it.
  EXPECT_TRUE(f.SkinPuceJEG1->isVisible());
  EXPECT_FALSE(f.SkinPuceJEG2->isVisible());
  EXPECT_FALSE(f.SkinComboBoxHeuresEcourteesMatin2->isVisible());
  EXPECT_LE(jeg->height(), f.SkinComboBoxHeuresEcourteesMatin2->y());

  const QImage image = Peindre("FormCoherenceVariable");
  EXPECT_GT(PixelsSombres(image, Zone(f.SkinPuceMaxH1)), 10) << "the teacher's name is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.SkinComboBoxMaxHj1)), 5) << "the day maximum is painted";
  EXPECT_GT(PixelsSombres(image, QRect(Zone(f.SkinGroupBoxCours).topLeft(), QSize(120, 14))), 20)
      << "the box's caption is painted";
  EXPECT_GT(PixelsEncre(image, Cellule(f.SkinListeCours, 2, 0).adjusted(1, 1, -1, -1)), 10) << "the header row";
  EXPECT_GT(PixelsSombres(image, Cellule(f.SkinListeCours, 2, 1)), 10) << "the first course's subject";
  EXPECT_EQ(PixelsEncre(image, Cellule(f.SkinListeCours, 2, static_cast<int>(cours.size()) + 1)), 0)
      << "nothing below the last course";

  // A day maximum of 3 steps: written to the teacher, the morning list cut to 3 steps.
  Choisir(f.SkinComboBoxMaxHj1, 3);
  EXPECT_EQ(Contraintes(0, prof).MaxHeuresParJour, 3);
  EXPECT_EQ(f.SkinComboBoxMaxHm1->count(), 4);
  EXPECT_EQ(f.SkinComboBoxMaxHj1->currentIndex(), 3);
  // Column 2 is the class; index 3 of a half-days-worked combo writes 2, index 0 writes 8.
  Choisir(f.SkinComboBoxMaxHj2, 5);
  EXPECT_EQ(Contraintes(2, classe).MaxHeuresParJour, 5);
  Choisir(f.SkinComboBoxDJTm1, 3);
  EXPECT_EQ(Contraintes(0, prof).MaxMatinsTravailles, 2);
  Choisir(f.SkinComboBoxDJTm1, 0);
  EXPECT_EQ(Contraintes(0, prof).MaxMatinsTravailles, 8);
  Choisir(f.SkinComboBoxPLGj, 2);
  EXPECT_EQ(Contraintes(0, prof).JoursLibresGarantis, 2);
  f.SkinCheckBoxUneDJParJour1->SetChecked(true);
  EXPECT_TRUE(Contraintes(0, prof).TravailEnDemiJournee);
  Choisir(f.SkinComboBoxJoursEcourtesGarantisMatin1, 2);
  EXPECT_EQ(Contraintes(0, prof).JoursEcourtesMatin, 2);
  EXPECT_EQ(Modifications, 7);

  // Taken back: every box returns to the form.
  f.ReprendreControles();
  EXPECT_EQ(f.SkinGroupBoxMaxHRess->parentWidget(), &f);
  EXPECT_FALSE(f.SkinGroupBoxCours->isVisible());
}

// A course's failure: the course box offers its durations and changes it through the course
// order; with no room left the course list hides behind its button, the boxes shortened for
// it, and opens in a window of its own sized by its rows.
TEST_F(FormCoherenceVariableTest, LaBoiteDuCoursEtLaListeDansSaFenetre) {
  const std::uint32_t classe = ecole.Classes.front();
  const std::vector<std::uint32_t> cours = CoursDe(2, classe);
  ASSERT_FALSE(cours.empty());
  const std::uint32_t c = cours.front();
  TFormCoherenceVariable& f = *Form;
  Boite->resize(560, 260);
  f.PreparerResolution(0, 1, c, 0, 0, {}, {c}, TypeDomaineHebdomadaire::AnneeEntiere());
  QWidget* boite = f.DockerCours(Boite.get(), nullptr);
  const TBoiteCoursCoherence& b = f.Modele().BoiteCours();
  EXPECT_EQ(f.LabelDureeCours->Caption(), QString::fromUtf8("Durée"));
  EXPECT_EQ(f.SkinComboBoxDureeCours->count(), static_cast<int>(b.Durees.size()));
  EXPECT_EQ(static_cast<std::uint32_t>(f.SkinComboBoxDureeCours->currentIndex()) + b.Etiquette,
            TCours::GetDuree(base, c));
  EXPECT_EQ(boite->y(), f.SkinGroupBoxPLG->height() + 4);
  const std::uint32_t nouvelle = TCours::GetDuree(base, c) == 1 ? 2 : 1;
  ASSERT_GE(nouvelle, b.Etiquette);
  Choisir(f.SkinComboBoxDureeCours, static_cast<int>(nouvelle - b.Etiquette));
  EXPECT_EQ(TCours::GetDuree(base, c), nouvelle);
  EXPECT_EQ(static_cast<std::uint32_t>(f.SkinComboBoxDureeCours->currentIndex()) + b.Etiquette, nouvelle);

  // A second box leaves 400 pixels or less: the button, under the shortened boxes.
  QWidget* maxima = f.DockerMaxima(Boite.get(), boite);
  const int hauteur = Boite->viewport()->height();
  QWidget* bouton = f.DockerListeCours(Boite.get(), maxima, nullptr);
  ASSERT_EQ(bouton, f.SkinButtonListeCours);
  EXPECT_EQ(f.SkinButtonListeCours->Caption(), "Afficher la liste des cours");
  EXPECT_EQ(bouton->x(), 0);
  EXPECT_EQ(bouton->geometry().bottom() + 1, hauteur);
  EXPECT_LE(maxima->geometry().bottom() + 1, bouton->y() - 4) << "the boxes leave room for the button";
  EXPECT_FALSE(f.SkinGroupBoxCours->isVisible());

  // One course: a window whose list is 200 pixels high, the list given back after.
  int hauteurListe = 0;
  bool fermer = false;
  f.MontrerFenetre = [&](TBVCustomFormArrondie& fenetre) {
    hauteurListe = f.SkinListeCours->height();
    fermer = fenetre.findChild<TBVbsSkinButton*>("BoutonFermer") != nullptr;
    EXPECT_FALSE(f.SkinButtonListeCours->isEnabled());
    EXPECT_EQ(f.SkinListeCours->window(), &fenetre);
    return 2;
  };
  f.SkinButtonListeCoursClick();
  EXPECT_TRUE(fermer);
  EXPECT_EQ(hauteurListe, 200);
  EXPECT_EQ(f.SkinListeCours->parentWidget(), f.SkinGroupBoxCours);
  EXPECT_TRUE(f.SkinButtonListeCours->isEnabled());
}

// The course list edits a course's duration through its chooser and deletes a selection; the
// weights list writes a class-subject weight; the subject-constraint list paints a cross for an
// incompatibility and a click removes it.
TEST_F(FormCoherenceVariableTest, LesListesModifientLaBase) {
  const std::uint32_t classe = ecole.Classes.front(), a = ecole.Matieres[0], m2 = ecole.Matieres[1];
  const std::vector<std::uint32_t> cours = CoursDe(2, classe);
  ASSERT_GE(cours.size(), 2u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, a, m2, 0, 0, true, false, &r));
  if (!TRelationClasseMatiere::Existe(base, classe, a)) {
    ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, a, 1, &r));
  }
  const std::uint32_t enregistrement = TContrainteMatiereClasse::Numero(base, classe, a, m2, 0);
  TFormCoherenceVariable& f = *Form;
  f.PreparerResolution(0, 2, classe, 0, 0, {}, cours, TypeDomaineHebdomadaire::AnneeEntiere());
  QWidget* contraintes = f.DockerContraintesMatieres(Boite.get(), nullptr, {enregistrement});
  QWidget* poids = f.DockerPoids(Boite.get(), contraintes);
  f.DockerListeCours(Boite.get(), poids, nullptr);
  EXPECT_EQ(f.SkinGroupBoxContraintesMat->Caption(), QString::fromUtf8("Contraintes matières"));
  EXPECT_EQ(f.SkinListeContraintesMat->RowCount(), 3);
  EXPECT_EQ(f.SkinListePoids->RowCount(), static_cast<int>(f.ModeleListes().Poids().size()) + 1);

  QImage image = Peindre();
  EXPECT_GT(PixelsRouges(image, Cellule(f.SkinListeContraintesMat, 2, 2)), 3) << "the cross of the incompatibility";
  EXPECT_EQ(PixelsRouges(image, Cellule(f.SkinListeContraintesMat, 3, 2)), 0);
  EXPECT_GT(PixelsSombres(image, Cellule(f.SkinListeContraintesMat, 0, 2)), 5) << "subject A's name";
  f.CliquerCellule(f.SkinListeContraintesMat, 2, 2);
  EXPECT_EQ(TContrainteMatiereClasse::Numero(base, classe, a, m2, 0), 0u);
  image = Peindre();
  EXPECT_EQ(PixelsRouges(image, Cellule(f.SkinListeContraintesMat, 2, 2)), 0);

  // The duration chooser offers the course's durations; the weight chooser 0 to 10.
  std::vector<std::string> offerts;
  QString titre;
  int choix = 0;
  f.Choisir = [&](const QString& t, const std::vector<std::string>& textes, int, const TRect&) {
    titre = t;
    offerts = textes;
    return choix;
  };
  const std::uint32_t c = f.ModeleListes().Cours().front();
  const std::uint32_t duree = TCours::GetDuree(base, c), nouvelle = duree == 1 ? 2 : 1;
  choix = static_cast<int>(nouvelle) - 1;
  f.CliquerCellule(f.SkinListeCours, 0, 1);
  EXPECT_EQ(titre, QString::fromUtf8("Durée"));
  EXPECT_GE(offerts.size(), 2u);
  EXPECT_EQ(TCours::GetDuree(base, c), nouvelle);
  ASSERT_FALSE(f.ModeleListes().Poids().empty());
  const TPoidsMatiereResolution p = f.ModeleListes().Poids().front();
  EXPECT_GT(PixelsSombres(image, Cellule(f.SkinListePoids, 0, 1)), 5) << "the subject of the weight";
  choix = p.Poids == 5 ? 6 : 5;
  f.CliquerCellule(f.SkinListePoids, 1, 1);
  EXPECT_EQ(titre, QString::fromUtf8("Poids pédagogique"));
  EXPECT_EQ(offerts.size(), 11u);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, p.Matiere), static_cast<std::uint32_t>(choix));
  EXPECT_EQ(f.ModeleListes().Poids().front().Poids, static_cast<std::uint32_t>(choix));

  // Two rows selected: the delete button, then the courses gone from the base and the list.
  f.SkinListeCours->SelectionnerLigne(1);
  f.SkinListeCours->SelectionnerLigne(2);
  f.SkinListeCoursSurSelection();
  EXPECT_TRUE(f.SkinButtonSupprimerCours->isEnabled());
  const std::uint32_t premier = f.ModeleListes().Cours()[0], second = f.ModeleListes().Cours()[1];
  f.SkinButtonSupprimerCoursClick();
  EXPECT_FALSE(TCours::Existe(base, premier));
  EXPECT_FALSE(TCours::Existe(base, second));
  EXPECT_EQ(f.SkinListeCours->RowCount(), static_cast<int>(cours.size()) - 1);
  EXPECT_FALSE(f.SkinButtonSupprimerCours->isEnabled());
}

// A base open for consultation: the boxes are disabled and a click in a list changes nothing.
TEST_F(FormCoherenceVariableTest, EnConsultationLesEditeursSontInactifs) {
  const std::uint32_t classe = ecole.Classes.front();
  const std::vector<std::uint32_t> cours = CoursDe(2, classe);
  ASSERT_FALSE(cours.empty());
  base->DefinirModeOuverture(GOF_LectureSeule);
  TFormCoherenceVariable& f = *Form;
  f.PreparerResolution(0, 2, classe, 0, 0, {}, cours, TypeDomaineHebdomadaire::AnneeEntiere());
  f.DockerMaxima(Boite.get(), nullptr);
  f.DockerListeCours(Boite.get(), f.SkinGroupBoxMaxHRess, nullptr);
  EXPECT_FALSE(f.SkinGroupBoxMaxHRess->isEnabled());
  EXPECT_FALSE(f.SkinGroupBoxCours->isEnabled());
  int appels = 0;
  f.Choisir = [&](const QString&, const std::vector<std::string>&, int, const TRect&) { return ++appels; };
  const std::uint32_t duree = TCours::GetDuree(base, cours.front());
  f.CliquerCellule(f.SkinListeCours, 0, 1);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(TCours::GetDuree(base, cours.front()), duree);
  f.SkinListeCours->SelectionnerLigne(1);
  f.SkinListeCoursSurSelection();
  EXPECT_FALSE(f.SkinButtonSupprimerCours->isEnabled());
  base->DefinirModeOuverture(0);
}

// A failure the checker finds (a teacher never free: a course without a place) handed over as
// the checker hands it: the editors its model chose are docked left to right, the last one the
// course box showing the failed course.
TEST_F(FormCoherenceVariableTest, LesEditeursDUnEchecTrouveParLeVerificateur) {
  const std::uint32_t professeur = ecole.Professeurs.front();
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_NE(
      0u, essai::CreerIndisponibiliteDure(base, GA_Professeur, professeur, 0, g.NombreJours * g.PasParJour - 1, ecole))
      << ecole.Erreur;
  TVerificateurAcces acces(contexte, 0);
  TVerificationsCoherenceAcces verifications(acces);
  TModeleVerificationCoherence modele(verifications, Sources->Coherence);
  modele.ActionnerSuite();
  const TInterpretationEchec* i = modele.Interpretation();
  ASSERT_NE(i, nullptr) << modele.Statut();
  ASSERT_FALSE(modele.EditeursDockes().empty());
  TFormCoherenceVariable& f = *Form;
  f.PreparerResolution(*i);
  QWidget* dernier = f.Docker(Boite.get(), modele.EditeursDockes(), *i);
  ASSERT_NE(dernier, nullptr);
  EXPECT_TRUE(dernier->isVisible());
  EXPECT_EQ(dernier->parentWidget(), Boite->widget());
  if (modele.EditeursDockes().back() == TEditeurResolution::BoiteCours) {
    EXPECT_EQ(dernier, f.SkinGroupBoxModifCours);
    EXPECT_EQ(static_cast<std::uint32_t>(f.SkinComboBoxDureeCours->currentIndex()) + f.Modele().BoiteCours().Etiquette,
              TCours::GetDuree(
                  base, f.Modele().BoiteCours().EstPere ? TCours::GetCoursPere(base, i->Numero()) : i->Numero()));
  }
  // The boxes docked side by side, 4 pixels apart, none over another.
  std::vector<QRect> zones;
  for (QWidget* w : Boite->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) zones.push_back(w->geometry());
  std::sort(zones.begin(), zones.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
  // The unavailability grid has no box here.
  const auto sansGrille = std::count_if(modele.EditeursDockes().begin(), modele.EditeursDockes().end(),
                                        [](TEditeurResolution e) { return e != TEditeurResolution::Indisponibilites; });
  EXPECT_EQ(static_cast<std::ptrdiff_t>(zones.size()), sansGrille);
  for (std::size_t k = 1; k < zones.size(); ++k) EXPECT_EQ(zones[k].x(), zones[k - 1].right() + 1 + 4);
}
