/*
 * Holds the editors that change the constraints behind a failure and lends them to another
 * window's scroll box. FormCreate builds group boxes once, with room for two resources where they
 * can show two. PreparerResolution loads a failure into the models, Docker then moves the
 * requested boxes side by side into the scroll box, and ReprendreControles brings them back. A
 * user's change goes to ModeleVariable, the controls are read back from it, and Modifie passes the
 * news on. Etat keeps the docked boxes, their scroll box and the column layouts between these
 * calls, so a failure has to be prepared before it is docked.
 */
#include "ui/engine/FormCoherenceVariable.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/verifier/InterpretationEchec.h"
#include "engine/verifier/VerificateurAcces.h"
#include "kernel/TableauIndices.h"
#include "ui/kit/Images.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/engine/OuvreurIndisponibilites.h"

namespace brevanor {

namespace {

// The designed layout of the boxes, in their client coordinates.
constexpr int fcvMarge = 8, fcvLigne = 26, fcvHauteurControle = 20, fcvHauteurTitre = 18;
constexpr int fcvLargeurLibelle = 80, fcvLargeurCombo = 80, fcvEcart = 4;
constexpr int fcvColonneDJT = 180, fcvLibelleDJT = 74, fcvComboDJT = 60;
constexpr int fcvLibellePLG = 122, fcvComboPLG = 60;
constexpr int fcvLibelleJEG = 150, fcvHeureJEG = 70, fcvJoursJEG = 50, fcvSuiteJEG = 110;
constexpr int fcvLargeurCours = 200;

QString fcvTexte(const std::string& t) {
  return QString::fromStdString(t);
}

// Replaces the whole list, then selects. An index past the end leaves the combo box blank instead
// of selecting a wrong line: with 5 texts, index 5 becomes -1. An index of -1 passes through and
// also gives a blank.
void fcvRemplir(TBVbsSkinComboBox* c, const std::vector<std::string>& textes, std::int32_t index) {
  c->Vider();
  for (const std::string& t : textes) c->addItem(fcvTexte(t));
  c->setCurrentIndex(index < static_cast<std::int32_t>(textes.size()) ? index : -1);
}

// A box's client origin: inside its outline and below its caption band.
QPoint fcvOrigine(const QWidget* boite) {
  return boite->contentsRect().topLeft();
}

// The frame is measured as outer size minus contents, so adding it to a client width gives the
// width to pass to resize. CreerBoite and the docking methods all reckon this way.
int fcvCadreLargeur(const QWidget* boite) {
  return boite->width() - boite->contentsRect().width();
}
int fcvCadreHauteur(const QWidget* boite) {
  return boite->height() - boite->contentsRect().height();
}

// The scroll box's content, where the boxes go.
QWidget* fcvContenu(QScrollArea* boite) {
  if (boite->widget() == nullptr) {
    auto* contenu = new QWidget;
    contenu->setObjectName("ContenuResolution");
    boite->setWidgetResizable(false);
    boite->setWidget(contenu);
  }
  QWidget* contenu = boite->widget();
  const QSize vue = boite->viewport()->size();
  if (contenu->height() != vue.height() || contenu->width() < vue.width())
    contenu->resize(std::max(contenu->width(), vue.width()), vue.height());
  return contenu;
}

int fcvHauteurClient(QScrollArea* boite) {
  return boite->viewport()->height();
}
int fcvLargeurClient(QScrollArea* boite) {
  return boite->viewport()->width();
}

}  // namespace

// --- Creation ----------------------------------------------------------------------------------

TFormCoherenceVariable::TFormCoherenceVariable(TContexteApplication& contexte, std::int32_t numeroBase)
    : Etat(std::make_unique<TEtat>()), Sources(CreerSourcesCoherenceBase(contexte, numeroBase)) {
  // Both models get their grid values from this one reading and their data from the same Sources,
  // which the initializer list has already created.
  TParametresGrilleMoteur grille;
  (void)LireParametresMoteur(contexte, numeroBase, grille, nullptr);
  ModeleVariable = std::make_unique<TModeleCoherenceVariable>(grille, Sources->Coherence);
  ModeleLignes = std::make_unique<TModeleListesResolution>(Sources->Listes, grille.Dimensions.PlacesParJour);
  // Default ways of choosing a line from a list and of running a window. They are held as
  // callables, so the code that uses them does not depend on these dialogs directly.
  Choisir = [](const QString& titre, const std::vector<std::string>& textes, int courant, const TRect& ancre) {
    std::vector<QString> t;
    for (const std::string& x : textes) t.push_back(fcvTexte(x));
    return TSaisie().ChoisirEnum(titre, t, courant, courant, ancre);
  };
  MontrerFenetre = [](TBVCustomFormArrondie& f) { return f.Executer(); };
  setObjectName("FormCoherenceVariable");
  // Only the address is kept, and PreparerResolution dereferences it for each grid it opens, so
  // the context must outlive this form.
  Etat->Contexte = &contexte;
  Etat->NumeroBase = numeroBase;
  // Comes last because it reads the labels and lists of both models.
  FormCreate();
}

TFormCoherenceVariable::~TFormCoherenceVariable() {
  // The boxes docked elsewhere come back to be freed with the form; the grid goes before the
  // model it reads.
  ReprendreControles();
  Etat->Indisponibilites.reset();
}

// Makes a hidden box whose client area has the size asked for. The caption is set and the style
// applied before the frame is measured, since both can change the contents rectangle. With a frame
// 4 wide, a client width of 264 gives a box of 268. The box stays hidden until DockerBoite shows
// it.
TBVSkinGroupBox* TFormCoherenceVariable::CreerBoite(const char* nom, const std::string& titre, int largeur,
                                                    int hauteur) {
  // The sizes given are the client's: the outline and the caption band come on top.
  auto* b = CreerControleNomme<TBVSkinGroupBox>(this, nom, {0, 0, largeur, hauteur});
  b->SetCaption(fcvTexte(titre));
  b->ensurePolished();
  b->resize(largeur + fcvCadreLargeur(b), hauteur + fcvCadreHauteur(b));
  b->hide();
  return b;
}

// The connection is on activated, which Qt emits for a user's choice and not for setCurrentIndex.
// The Afficher methods can therefore refill and reselect without coming back as changes. With
// contrainte true, the combo box must also have its entry in the table of
// SkinComboBoxContrainteChange, or a choice in it does nothing.
TBVbsSkinComboBox* TFormCoherenceVariable::CreerCombo(QWidget* parent, const char* nom, QRect zone, bool contrainte) {
  auto* c = CreerControleNomme<TBVbsSkinComboBox>(parent, nom, zone);
  if (contrainte) QObject::connect(c, &QComboBox::activated, this, [this, c](int) { SkinComboBoxContrainteChange(c); });
  return c;
}

// Builds the boxes at full width, with both columns or rows. Which of them are used is decided at
// docking, so the positions given here also serve there to tell the second column or row from the
// first.
void TFormCoherenceVariable::FormCreate() {
  TModeleCoherenceVariable& m = *ModeleVariable;
  TModeleListesResolution& l = *ModeleLignes;
  const auto libelle = [](QWidget* parent, const std::string& texte, QRect zone) {
    TBVLabel* e = CreerLibelleFiche(parent, "", zone);
    e->SetCaption(fcvTexte(texte));
    return e;
  };
  const auto puce = [](QWidget* parent, const char* nom, QRect zone) {
    return CreerControleNomme<TBVSkinPuceTitre>(parent, nom, zone);
  };

  // Maxima: the labels, then a column of combo boxes for each resource.
  {
    // Four rows of 26 give 8 + 18 + 104 + 8 = 138. The width below is 16 + 80 + 2 * 84 = 264.
    const int hauteur = fcvMarge + fcvHauteurTitre + 4 * fcvLigne + fcvMarge;
    SkinGroupBoxMaxHRess = CreerBoite("SkinGroupBoxMaxHRess", m.Libelles["MaximaHoraires"],
                                      2 * fcvMarge + fcvLargeurLibelle + 2 * (fcvEcart + fcvLargeurCombo), hauteur);
    QWidget* b = SkinGroupBoxMaxHRess;
    b->ensurePolished();
    const QPoint o = fcvOrigine(b);
    // The first combo column starts 8 + 80 + 4 = 92 pixels into the client area and the second one
    // 84 further, at 176.
    const int x1 = o.x() + fcvMarge + fcvLargeurLibelle + fcvEcart, x2 = x1 + fcvLargeurCombo + fcvEcart;
    const int y0 = o.y() + fcvMarge + fcvHauteurTitre;
    SkinPuceMaxH1 = puce(b, "SkinPuceMaxH1", {x1, o.y() + fcvMarge - 4, fcvLargeurCombo, fcvHauteurTitre});
    SkinPuceMaxH2 = puce(b, "SkinPuceMaxH2", {x2, o.y() + fcvMarge - 4, fcvLargeurCombo, fcvHauteurTitre});
    const char* cles[] = {"Journee", "Matin", "Soir", "TotalSemaine"};
    for (int i = 0; i < 4; ++i)
      libelle(b, m.Libelles[cles[i]], {o.x() + fcvMarge, y0 + i * fcvLigne, fcvLargeurLibelle, fcvHauteurControle});
    const auto zone = [&](int x, int rang) {
      return QRect(x, y0 + rang * fcvLigne, fcvLargeurCombo, fcvHauteurControle);
    };
    SkinComboBoxMaxHj1 = CreerCombo(b, "SkinComboBoxMaxHj1", zone(x1, 0), true);
    SkinComboBoxMaxHm1 = CreerCombo(b, "SkinComboBoxMaxHm1", zone(x1, 1), true);
    SkinComboBoxMaxHs1 = CreerCombo(b, "SkinComboBoxMaxHs1", zone(x1, 2), true);
    // The weekly total sits on the fourth row as a label, because it is the model's result and not
    // a value to choose.
    LabelTotalCalcule1 = CreerLibelleFiche(b, "LabelTotalCalcule1", zone(x1, 3));
    SkinComboBoxMaxHj2 = CreerCombo(b, "SkinComboBoxMaxHj2", zone(x2, 0), true);
    SkinComboBoxMaxHm2 = CreerCombo(b, "SkinComboBoxMaxHm2", zone(x2, 1), true);
    SkinComboBoxMaxHs2 = CreerCombo(b, "SkinComboBoxMaxHs2", zone(x2, 2), true);
    LabelTotalCalcule2 = CreerLibelleFiche(b, "LabelTotalCalcule2", zone(x2, 3));
    // Only the daily lists are filled here, as they are the same for both columns. The morning and
    // afternoon lists belong to each column and come with AfficherMaxima.
    for (TBVbsSkinComboBox* c : {SkinComboBoxMaxHj1, SkinComboBoxMaxHj2}) fcvRemplir(c, m.ListeMaxJour, 0);
  }

  // Half-days worked: two columns of morning and afternoon maxima and the one-half-day box.
  {
    const int hauteur = fcvMarge + fcvHauteurTitre + 3 * fcvLigne + fcvMarge;
    SkinGroupBoxDJT =
        CreerBoite("SkinGroupBoxDJT", m.Libelles["DJT"], 2 * fcvMarge + 2 * fcvColonneDJT + fcvEcart, hauteur);
    QWidget* b = SkinGroupBoxDJT;
    b->ensurePolished();
    const QPoint o = fcvOrigine(b);
    // The second column starts 180 + 4 = 184 pixels after the first. DockerDemiJournees hides by
    // position whatever starts at or beyond the second title, so no control of the first column
    // may be placed that far right.
    for (int colonne = 0; colonne < 2; ++colonne) {
      const int x = o.x() + fcvMarge + colonne * (fcvColonneDJT + fcvEcart), y0 = o.y() + fcvMarge + fcvHauteurTitre;
      const bool un = colonne == 0;
      TBVSkinPuceTitre* titre =
          puce(b, un ? "SkinPuceDJT1" : "SkinPuceDJT2", {x, o.y() + fcvMarge - 4, fcvColonneDJT, fcvHauteurTitre});
      (un ? SkinPuceDJT1 : SkinPuceDJT2) = titre;
      libelle(b, m.Libelles["Matin"], {x, y0, fcvLibelleDJT, fcvHauteurControle});
      libelle(b, m.Libelles["Soir"], {x, y0 + fcvLigne, fcvLibelleDJT, fcvHauteurControle});
      const int xc = x + fcvLibelleDJT + fcvEcart;
      auto* matin = CreerCombo(b, un ? "SkinComboBoxDJTm1" : "SkinComboBoxDJTm2",
                               {xc, y0, fcvComboDJT, fcvHauteurControle}, true);
      auto* soir = CreerCombo(b, un ? "SkinComboBoxDJTs1" : "SkinComboBoxDJTs2",
                              {xc, y0 + fcvLigne, fcvComboDJT, fcvHauteurControle}, true);
      fcvRemplir(matin, m.ListeDemiJourneesTravaillees, 0);
      fcvRemplir(soir, m.ListeDemiJourneesTravaillees, 0);
      auto* coche =
          CreerControleNomme<TBVSkinCheckBox>(b, un ? "SkinCheckBoxUneDJParJour1" : "SkinCheckBoxUneDJParJour2",
                                              {x, y0 + 2 * fcvLigne, fcvColonneDJT, fcvHauteurControle});
      coche->SetCaption(fcvTexte(m.Libelles["UneDJParJour"]));
      // Both boxes share this handler, which tells them apart by the pointer it receives.
      coche->OnClick = [this, coche](QWidget*) { SkinCheckBoxUneDJParJour1Click(coche); };
      if (un) {
        SkinComboBoxDJTm1 = matin;
        SkinComboBoxDJTs1 = soir;
        SkinCheckBoxUneDJParJour1 = coche;
      } else {
        SkinComboBoxDJTm2 = matin;
        SkinComboBoxDJTs2 = soir;
        SkinCheckBoxUneDJParJour2 = coche;
      }
    }
  }

  // Guaranteed free slots: one column.
  {
    // The height is 8 + 18 + 2 * 26 + 8 = 86 plus the frame. DockerCours also relies on this box's
    // height to place the course box.
    const int hauteur = fcvMarge + fcvHauteurTitre + 2 * fcvLigne + fcvMarge;
    SkinGroupBoxPLG = CreerBoite("SkinGroupBoxPLG", m.Libelles["PLG"],
                                 2 * fcvMarge + fcvLibellePLG + fcvEcart + fcvComboPLG, hauteur);
    QWidget* b = SkinGroupBoxPLG;
    b->ensurePolished();
    const QPoint o = fcvOrigine(b);
    const int x = o.x() + fcvMarge, y0 = o.y() + fcvMarge + fcvHauteurTitre, xc = x + fcvLibellePLG + fcvEcart;
    SkinPucePLG =
        puce(b, "SkinPucePLG", {x, o.y() + fcvMarge - 4, fcvLibellePLG + fcvEcart + fcvComboPLG, fcvHauteurTitre});
    libelle(b, m.Libelles["JourneesLibres"], {x, y0, fcvLibellePLG, fcvHauteurControle});
    libelle(b, m.Libelles["DemiJourneesLibres"], {x, y0 + fcvLigne, fcvLibellePLG, fcvHauteurControle});
    SkinComboBoxPLGj = CreerCombo(b, "SkinComboBoxPLGj", {xc, y0, fcvComboPLG, fcvHauteurControle}, true);
    SkinComboBoxPLGdj = CreerCombo(b, "SkinComboBoxPLGdj", {xc, y0 + fcvLigne, fcvComboPLG, fcvHauteurControle}, true);
    fcvRemplir(SkinComboBoxPLGj, m.ListeJoursLibres, 0);
    fcvRemplir(SkinComboBoxPLGdj, m.ListeDemiJoursLibres, 0);
  }

  // Shortened days: two rows, each a start and an end with their day counts.
  {
    // One resource takes a title and two lines, 18 + 52 = 70 pixels. The box is designed for two,
    // so its client height is 16 + 140 = 156.
    const int rangee = fcvHauteurTitre + 2 * fcvLigne;
    const int largeur = 2 * fcvMarge + fcvLibelleJEG + fcvHeureJEG + fcvJoursJEG + fcvSuiteJEG + 3 * fcvEcart;
    SkinGroupBoxJEG = CreerBoite("SkinGroupBoxJEG", m.Libelles["JEG"], largeur, 2 * fcvMarge + 2 * rangee);
    QWidget* b = SkinGroupBoxJEG;
    const QPoint o = fcvOrigine(b);
    for (int r = 0; r < 2; ++r) {
      const bool un = r == 0;
      // The second resource lies 70 pixels below the first. DockerHorairesAmenages uses this
      // offset to find which controls to hide when there is only one resource.
      const int x = o.x() + fcvMarge, yt = o.y() + fcvMarge - 4 + r * rangee, y0 = yt + fcvHauteurTitre + 4;
      (un ? SkinPuceJEG1 : SkinPuceJEG2) =
          puce(b, un ? "SkinPuceJEG1" : "SkinPuceJEG2", {x, yt, largeur - 2 * fcvMarge - 16, fcvHauteurTitre});
      const int xh = x + fcvLibelleJEG + fcvEcart, xj = xh + fcvHeureJEG + fcvEcart, xs = xj + fcvJoursJEG + fcvEcart;
      for (int ligne = 0; ligne < 2; ++ligne) {
        const int y = y0 + ligne * fcvLigne;
        const bool matin = ligne == 0;
        libelle(b, m.Libelles[matin ? "JEGHMatin" : "JEGHApresMidi"], {x, y, fcvLibelleJEG, fcvHauteurControle});
        libelle(b, m.Libelles["JEGJNb"], {xs, y, fcvSuiteJEG, fcvHauteurControle});
        // The control names are put together from the half of the day and the resource: the second
        // line of the first resource gives "SkinComboBoxHeuresEcourteesApresMidi1".
        const std::string heures =
            std::string(matin ? "SkinComboBoxHeuresEcourteesMatin" : "SkinComboBoxHeuresEcourteesApresMidi") +
            (un ? "1" : "2");
        const std::string jours = std::string(matin ? "SkinComboBoxJoursEcourtesGarantisMatin"
                                                    : "SkinComboBoxJoursEcourtesGarantisApresMidi") +
                                  (un ? "1" : "2");
        auto* h = CreerCombo(b, heures.c_str(), {xh, y, fcvHeureJEG, fcvHauteurControle}, true);
        auto* j = CreerCombo(b, jours.c_str(), {xj, y, fcvJoursJEG, fcvHauteurControle}, true);
        fcvRemplir(h, matin ? m.ListeDebuts : m.ListeFins, 0);
        fcvRemplir(j, m.ListeJoursEcourtes, 0);
        if (matin) {
          (un ? SkinComboBoxHeuresEcourteesMatin1 : SkinComboBoxHeuresEcourteesMatin2) = h;
          (un ? SkinComboBoxJoursEcourtesGarantisMatin1 : SkinComboBoxJoursEcourtesGarantisMatin2) = j;
        } else {
          (un ? SkinComboBoxHeuresEcourteesApresMidi1 : SkinComboBoxHeuresEcourteesApresMidi2) = h;
          (un ? SkinComboBoxJoursEcourtesGarantisApresMidi1 : SkinComboBoxJoursEcourtesGarantisApresMidi2) = j;
        }
      }
    }
  }

  // The course box: its duration and the breaks.
  {
    SkinGroupBoxModifCours = CreerBoite("SkinGroupBoxModifCours", m.Libelles["Cours"], fcvLargeurCours, 100);
    QWidget* b = SkinGroupBoxModifCours;
    b->ensurePolished();
    const QPoint o = fcvOrigine(b);
    const int x = o.x() + fcvMarge, y = o.y() + fcvMarge;
    LabelDureeCours = CreerLibelleFiche(b, "LabelDureeCours", {x, y, 90, fcvHauteurControle});
    LabelDureeCours->SetCaption(fcvTexte(m.Libelles["Duree"]));
    // Passed false because a duration is not one of the routed constraints: it goes through its
    // own handler to ChangerDureeCours.
    SkinComboBoxDureeCours =
        CreerCombo(b, "SkinComboBoxDureeCours", {x + 90 + fcvEcart, y, 70, fcvHauteurControle}, false);
    QObject::connect(SkinComboBoxDureeCours, &QComboBox::activated, this,
                     [this](int) { SkinComboBoxDureeCoursChange(); });
    SkinCheckBoxRecreation = CreerControleNomme<TBVSkinCheckBox>(
        b, "SkinCheckBoxRecreation", {x, y + fcvLigne, fcvLargeurCours - 2 * fcvMarge - 16, fcvHauteurControle});
    SkinCheckBoxRecreation->SetCaption(fcvTexte(m.Libelles["RespecterRecres"]));
    SkinCheckBoxRecreation->OnClick = [this](QWidget*) { SkinCheckBoxRecreationClick(); };
    SkinCheckBoxRecreation->setVisible(m.RecreationVisible);
  }

  ImageCroix = ChargerImageRessource(TClasseGraphique::Png, "CocheCroixRouge");
  CreerListes(l);
}

// --- The failure shown ---------------------------------------------------------------------------

void TFormCoherenceVariable::PreparerResolution(std::uint8_t mode, std::uint8_t genre, std::uint32_t numero,
                                                std::uint8_t genreSecondaire, std::uint32_t numeroSecondaire,
                                                const std::vector<std::uint32_t>& secondaires,
                                                const std::vector<std::uint32_t>& cours,
                                                const TypeDomaineHebdomadaire& semaines) {
  TModeleCoherenceVariable& m = *ModeleVariable;
  // The previous failure's grid is freed first.
  Etat->Indisponibilites.reset();
  // The model is prepared before anything else reads it: the next test asks it whether a grid is
  // wanted, the grid receives it, and the list of courses comes from it.
  m.PreparerResolution(mode, genre, numero, genreSecondaire, numeroSecondaire, secondaires, cours, semaines);
  // The opener may be null, and the failure may call for no grid. In both cases Indisponibilites
  // stays empty and DockerIndisponibilites docks nothing.
  if (const TOuvreurIndisponibilites ouvrir = OuvreurIndisponibilites(); ouvrir != nullptr && m.AvecGrilleIndisponibilites())
    Etat->Indisponibilites = ouvrir({.Contexte = *Etat->Contexte,
                                     .NumeroBase = Etat->NumeroBase,
                                     .Modele = m,
                                     .Genre = genre,
                                     .Numero = numero,
                                     .GenreSecondaire = genreSecondaire,
                                     .NumeroSecondaire = numeroSecondaire,
                                     .Secondaires = secondaires,
                                     .Semaines = semaines,
                                     .Parent = this});
  ModeleLignes->DefinirCours(m.Cours());
  ModeleLignes->DefinirClasse(genre, numero, genreSecondaire, numeroSecondaire);
  // One row more than there are courses: 3 courses give 4 rows.
  SkinListeCours->SetRowCount(static_cast<int>(m.Cours().size()) + 1);
  // The rows now stand for other courses, so the old selection is dropped, and deletion stays
  // disabled until something is selected.
  SkinListeCours->ViderSelection();
  SkinButtonSupprimerCours->SetEnabled(false);
  // The half-day and shortened-day boxes are not filled here: they read the column layout from
  // Etat, which is set only when they are docked.
  AfficherMaxima();
  AfficherCours();
  // Disabling a box disables its contents too, so one call per box makes the whole of it
  // read-only.
  const bool edition = ModeleLignes->EditionPermise();
  for (QWidget* b : Boites()) b->setEnabled(edition);
}

// Turns a failure of the verifier into plain numbers and lists for the other overload. The
// verifier's collections are numbered from 1 and may be absent, in which case the list stays
// empty.
void TFormCoherenceVariable::PreparerResolution(const TInterpretationEchec& echec) {
  const TVerificateurEchecAcces& e = echec.Echec();
  std::vector<std::uint32_t> secondaires, cours;
  if (e.RessourcesLiees)
    for (std::int32_t i = 1; i <= e.RessourcesLiees->GetNombreElements(); ++i)
      secondaires.push_back(e.RessourcesLiees->Element(i));
  if (e.Cours)
    for (std::int32_t i = 1; i <= e.Cours->GetNombreElements(); ++i) cours.push_back(e.Cours->Element(i));
  // A single secondary resource travels as a number and several as a list, never both. {12} gives
  // seul = 12 and an empty list; {12, 15} gives seul = 0 and the full list. A count of 1 requires
  // secondaires to hold an element, since front() is read at once.
  const std::uint32_t seul = echec.NombreRessourcesSecondaires() == 1 ? secondaires.front() : 0;
  PreparerResolution(ModeIndisponibilite(e.EnsembleReduit), e.GenreRessource, e.Numero, e.GenreRessourcesLiees, seul,
                     seul != 0 ? std::vector<std::uint32_t>{} : secondaires, cours, e.Domaine);
}

// The boxes that follow the right to edit. A box added to the form must be listed here, or
// PreparerResolution leaves it enabled when editing is not allowed.
std::vector<QWidget*> TFormCoherenceVariable::Boites() const {
  return {SkinGroupBoxMaxHRess,
          SkinGroupBoxDJT,
          SkinGroupBoxPLG,
          SkinGroupBoxJEG,
          SkinGroupBoxModifCours,
          SkinGroupBoxPoidsPeda,
          SkinGroupBoxContraintesMat,
          SkinGroupBoxCours};
}

// --- Showing the model ---------------------------------------------------------------------------

void TFormCoherenceVariable::AfficherMaxima() {
  TModeleCoherenceVariable& m = *ModeleVariable;
  const std::array<TBVbsSkinComboBox*, 3> colonnes[2] = {{SkinComboBoxMaxHj1, SkinComboBoxMaxHm1, SkinComboBoxMaxHs1},
                                                         {SkinComboBoxMaxHj2, SkinComboBoxMaxHm2, SkinComboBoxMaxHs2}};
  TBVLabel* totaux[2] = {LabelTotalCalcule1, LabelTotalCalcule2};
  for (int i = 0; i < 2; ++i) {
    // The lists are refilled along with the indexes, because each column brings its own morning
    // and afternoon lists. A column that is not filled shows blanks (-1) rather than the first
    // line.
    const TColonneMaxima& c = m.Maxima(i);
    fcvRemplir(colonnes[i][0], m.ListeMaxJour, c.Remplie ? c.IndexJour : -1);
    fcvRemplir(colonnes[i][1], c.ListeMatin, c.Remplie ? c.IndexMatin : -1);
    fcvRemplir(colonnes[i][2], c.ListeApresMidi, c.Remplie ? c.IndexApresMidi : -1);
    totaux[i]->SetCaption(fcvTexte(c.Total));
  }
  SkinGroupBoxMaxHRess->update();
}

void TFormCoherenceVariable::AfficherDemiJournees() {
  TModeleCoherenceVariable& m = *ModeleVariable;
  // The layout kept by the last docking says which resource each column stands for. The lists are
  // fixed since FormCreate, so setting the indexes is enough.
  const TDispositionColonnes& d = Etat->DemiJournees;
  TBVbsSkinComboBox* matins[2] = {SkinComboBoxDJTm1, SkinComboBoxDJTm2};
  TBVbsSkinComboBox* soirs[2] = {SkinComboBoxDJTs1, SkinComboBoxDJTs2};
  TBVSkinCheckBox* coches[2] = {SkinCheckBoxUneDJParJour1, SkinCheckBoxUneDJParJour2};
  for (std::size_t i = 0; i < 2; ++i) {
    const TModeleCoherenceVariable::TColonneDemiJournees c = m.ColonneDemiJournees(d.Ressources[i]);
    matins[i]->setCurrentIndex(c.IndexMatin);
    soirs[i]->setCurrentIndex(c.IndexApresMidi);
    coches[i]->SetCoche(c.UneDemiJourneeParJour);
  }
  SkinGroupBoxDJT->update();
}

void TFormCoherenceVariable::AfficherPlagesLibres() {
  TModeleCoherenceVariable& m = *ModeleVariable;
  SkinComboBoxPLGj->setCurrentIndex(m.IndexJoursLibres());
  SkinComboBoxPLGdj->setCurrentIndex(m.IndexDemiJoursLibres());
  const TRessourceColonne r = m.RessourcePlagesLibres();
  // A layout with one resource is made up only to obtain its title from Titres, which works on
  // layouts.
  TDispositionColonnes d;
  d.Ressources[0] = r;
  SkinPucePLG->SetCaption(fcvTexte(m.Titres(d)[0]));
  SkinPucePLG->setVisible(m.TitrePlagesLibresVisible());
  SkinGroupBoxPLG->update();
}

void TFormCoherenceVariable::AfficherHorairesAmenages() {
  TModeleCoherenceVariable& m = *ModeleVariable;
  const TDispositionColonnes& d = Etat->HorairesAmenages;
  TBVbsSkinComboBox* jm[2] = {SkinComboBoxJoursEcourtesGarantisMatin1, SkinComboBoxJoursEcourtesGarantisMatin2};
  TBVbsSkinComboBox* hm[2] = {SkinComboBoxHeuresEcourteesMatin1, SkinComboBoxHeuresEcourteesMatin2};
  TBVbsSkinComboBox* ja[2] = {SkinComboBoxJoursEcourtesGarantisApresMidi1, SkinComboBoxJoursEcourtesGarantisApresMidi2};
  TBVbsSkinComboBox* ha[2] = {SkinComboBoxHeuresEcourteesApresMidi1, SkinComboBoxHeuresEcourteesApresMidi2};
  for (std::size_t i = 0; i < 2; ++i) {
    const TModeleCoherenceVariable::TRangeeHorairesAmenages r = m.RangeeHorairesAmenages(d.Ressources[i]);
    jm[i]->setCurrentIndex(r.JoursMatin);
    // An hour beyond the list is shown as a blank: with 10 entries, 10 becomes -1. The lists were
    // filled in FormCreate and do not change here.
    hm[i]->setCurrentIndex(r.HeureMatin < hm[i]->count() ? r.HeureMatin : -1);
    ja[i]->setCurrentIndex(r.JoursApresMidi);
    ha[i]->setCurrentIndex(r.HeureApresMidi < ha[i]->count() ? r.HeureApresMidi : -1);
  }
  SkinGroupBoxJEG->update();
}

void TFormCoherenceVariable::AfficherCours() {
  const TBoiteCoursCoherence& b = ModeleVariable->BoiteCours();
  // A course box without a label of its own falls back on the general duration label.
  LabelDureeCours->SetCaption(fcvTexte(b.Libelle.empty() ? ModeleVariable->Libelles["Duree"] : b.Libelle));
  SkinComboBoxDureeCours->setToolTip(fcvTexte(b.Conseil));
  fcvRemplir(SkinComboBoxDureeCours, b.Durees, b.Index);
  SkinCheckBoxRecreation->SetCoche(b.Recreations);
}

// Reads all four constraint boxes back from the model, so that any value the model adjusted after
// a change is shown as the model holds it, not as it was picked. The course box has its own
// handlers and is left out.
void TFormCoherenceVariable::AfficherEditeurs() {
  AfficherMaxima();
  AfficherDemiJournees();
  AfficherPlagesLibres();
  AfficherHorairesAmenages();
}

// The grid, when there is one, is brought up to date before the outside is told, so that a
// listener finds the form already consistent.
void TFormCoherenceVariable::Modifie() {
  if (Etat->Indisponibilites) Etat->Indisponibilites->Actualiser();
  if (SurModification) SurModification();
}

// --- Docking -------------------------------------------------------------------------------------

QWidget* TFormCoherenceVariable::DockerBoite(QWidget* controle, QScrollArea* boite, QWidget* dernier, int haut,
                                             int hauteur, bool bas) {
  if (boite == nullptr || controle == nullptr) return nullptr;
  // The filter has to sit on the viewport of the scroll box in use, because its resizes are what
  // AjusterContenu answers. Docking into another box moves the filter there.
  if (Etat->Boite != boite) {
    if (Etat->Boite != nullptr) Etat->Boite->viewport()->removeEventFilter(this);
    Etat->Boite = boite;
    boite->viewport()->installEventFilter(this);
  }
  QWidget* contenu = fcvContenu(boite);
  // QRect::right() is the last pixel inside, so 1 is added to get the edge and 4 for the gap. A
  // box at 0, 264 wide, has right() = 263, and the next one starts at 268. Without a previous box
  // the first goes to 0.
  const int x = dernier != nullptr ? dernier->geometry().right() + 1 + 4 : 0;
  controle->setParent(contenu);
  controle->setGeometry(x, haut, controle->width(), hauteur);
  // setParent hides a widget in Qt, so it must be shown again after the move.
  controle->show();
  TDockageResolution d;
  d.Controle = controle;
  d.Bas = bas;
  // The space left under the control is remembered rather than its height. With a viewport of 203
  // and a control from 110 to 203, the margin is 0, and the control keeps touching the bottom when
  // the viewport grows.
  d.MargeBas = fcvHauteurClient(boite) - (haut + hauteur);
  // A control has one record at most: docking it again replaces the former margins instead of
  // adding a second set.
  std::erase_if(Etat->Dockes, [controle](const TDockageResolution& x) { return x.Controle == controle; });
  Etat->Dockes.push_back(d);
  AjusterContenu();
  return controle;
}

// Fits the docked controls to the viewport's present size and widens the content to hold them all.
// It runs after each docking and at each resize of the viewport, always from the recorded margins,
// so repeated resizes do not accumulate.
void TFormCoherenceVariable::AjusterContenu() {
  QScrollArea* boite = Etat->Boite;
  if (boite == nullptr || boite->widget() == nullptr) return;
  const int hauteur = fcvHauteurClient(boite), largeur = fcvLargeurClient(boite);
  int droite = 0;
  // A docked control may have been destroyed in the meantime, so dead entries go before the loop
  // uses them.
  std::erase_if(Etat->Dockes, [](const TDockageResolution& d) { return d.Controle.isNull(); });
  for (TDockageResolution& d : Etat->Dockes) {
    QRect g = d.Controle->geometry();
    // With top 110, margin 0 and a viewport going from 203 to 303, the height goes from 93 to 193.
    // A viewport too short gives 0, not a negative height.
    if (d.Bas) g.setHeight(std::max(hauteur - d.MargeBas - g.top(), 0));
    // This button keeps its height and moves with the bottom edge: for a viewport of 303, a margin
    // of 5 and a height of 25, its top is 273.
    if (!d.Bas && d.MargeBas >= 0 && d.Controle == SkinButtonListeCours) g.moveTop(hauteur - d.MargeBas - g.height());
    if (d.Droite) g.setWidth(std::max(largeur - d.MargeDroite - g.left(), 0));
    d.Controle->setGeometry(g);
    droite = std::max(droite, g.right() + 1);
  }
  // At least as wide as the viewport, and wider when the boxes run past it, which leaves something
  // for the horizontal scrolling to reach.
  boite->widget()->resize(std::max(droite, largeur), hauteur);
}

// Watches sizes without consuming the events, which go on to their widgets through the base
// filter. A resized viewport fits the docked boxes again; a resized list box has its own contents
// laid out again.
bool TFormCoherenceVariable::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Resize && Etat->Boite != nullptr && objet == Etat->Boite->viewport()) AjusterContenu();
  if (e->type() == QEvent::Resize &&
      (objet == SkinGroupBoxPoidsPeda || objet == SkinGroupBoxContraintesMat || objet == SkinGroupBoxCours))
    DisposerListes();
  return QWidget::eventFilter(objet, e);
}

QWidget* TFormCoherenceVariable::DockerIndisponibilites(QScrollArea* boite, QWidget* dernier) {
  // Null tells Docker that nothing was placed, so the next box takes this position.
  if (!Etat->Indisponibilites) return nullptr;
  return DockerBoite(Etat->Indisponibilites->Boite(), boite, dernier, 0, fcvHauteurClient(boite), true);
}

QWidget* TFormCoherenceVariable::DockerMaxima(QScrollArea* boite, QWidget* dernier) {
  TModeleCoherenceVariable& m = *ModeleVariable;
  QWidget* b = SkinGroupBoxMaxHRess;
  const TDispositionColonnes d = m.DispositionMaxima();
  const bool deux = d.Nombre == 2;
  // One resource gives 16 + 80 + 84 = 180 and two give 264. The titles appear only with two, where
  // they are needed to tell the columns apart.
  const int colonnes = fcvMarge + fcvLargeurLibelle + d.Nombre * (fcvEcart + fcvLargeurCombo) + fcvMarge;
  b->resize(fcvCadreLargeur(b) + colonnes, b->height());
  const std::array<std::string, 2> titres = m.Titres(d);
  SkinPuceMaxH1->SetCaption(fcvTexte(titres[0]));
  SkinPuceMaxH2->SetCaption(fcvTexte(titres[1]));
  SkinPuceMaxH1->setVisible(deux);
  SkinPuceMaxH2->setVisible(deux);
  AfficherMaxima();
  return DockerBoite(b, boite, dernier, 0, fcvHauteurClient(boite), true);
}

QWidget* TFormCoherenceVariable::DockerHorairesAmenages(QScrollArea* boite, QWidget* dernier) {
  TModeleCoherenceVariable& m = *ModeleVariable;
  QWidget* b = SkinGroupBoxJEG;
  const TDispositionColonnes d = m.DispositionHorairesAmenages();
  // Stored before AfficherHorairesAmenages, which reads the layout from Etat, both now and after
  // each later change.
  Etat->HorairesAmenages = d;
  const std::array<std::string, 2> titres = m.Titres(d);
  SkinPuceJEG1->SetCaption(fcvTexte(titres[0]));
  SkinPuceJEG2->SetCaption(fcvTexte(titres[1]));
  SkinPuceJEG1->setVisible(d.TitresVisibles);
  SkinPuceJEG2->setVisible(d.TitresVisibles && d.Nombre == 2);
  const int rangee = fcvHauteurTitre + 2 * fcvLigne;
  // For one resource the client height is 16 + 70 = 86 and for two 156. The box keeps this height
  // when the viewport changes, as it is docked with bas false.
  const int hauteur = fcvCadreHauteur(b) + 2 * fcvMarge + d.Nombre * rangee;
  // The labels have no pointer of their own, so the rows are sorted by position. For one resource
  // the limit is the frame plus 74: lines at 26 and 52 stay, those of the second row at 96 and 122
  // go. The titles are left out because their visibility was set above. The test also shows the
  // second row again when a later failure needs it.
  for (QWidget* c : b->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c != SkinPuceJEG1 && c != SkinPuceJEG2) c->setVisible(c->geometry().top() < hauteur - fcvMarge - 4);
  AfficherHorairesAmenages();
  return DockerBoite(b, boite, dernier, 0, hauteur, false);
}

QWidget* TFormCoherenceVariable::DockerPlagesLibres(QScrollArea* boite, QWidget* dernier) {
  // Filled before docking and docked at its own height, which does not follow the viewport.
  AfficherPlagesLibres();
  return DockerBoite(SkinGroupBoxPLG, boite, dernier, 0, SkinGroupBoxPLG->height(), false);
}

QWidget* TFormCoherenceVariable::DockerDemiJournees(QScrollArea* boite, QWidget* dernier) {
  TModeleCoherenceVariable& m = *ModeleVariable;
  QWidget* b = SkinGroupBoxDJT;
  const TDispositionColonnes d = m.DispositionDemiJournees();
  Etat->DemiJournees = d;
  const std::array<std::string, 2> titres = m.Titres(d);
  SkinPuceDJT1->SetCaption(fcvTexte(titres[0]));
  SkinPuceDJT2->SetCaption(fcvTexte(titres[1]));
  SkinPuceDJT1->setVisible(d.TitresVisibles);
  SkinPuceDJT2->setVisible(d.TitresVisibles && d.Nombre == 2);
  // The second title marks where the second column begins. Everything from there on is shown or
  // hidden together, including the labels, which no member points to.
  const int colonne2 = SkinPuceDJT2->x();
  for (QWidget* c : b->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->x() >= colonne2 && c != SkinPuceDJT2) c->setVisible(d.Nombre == 2);
  // One resource gives a client width of 16 + 180 = 196, two give 16 + 360 + 4 = 380. The width
  // must be final before DockerBoite, since the next box is placed against its right edge.
  b->resize(fcvCadreLargeur(b) + 2 * fcvMarge + d.Nombre * fcvColonneDJT + (d.Nombre - 1) * fcvEcart, b->height());
  AfficherDemiJournees();
  return DockerBoite(b, boite, dernier, 0, fcvHauteurClient(boite), true);
}

QWidget* TFormCoherenceVariable::DockerCours(QScrollArea* boite, QWidget* dernier) {
  AfficherCours();
  // The box starts 4 pixels below the height of the free-slots box, whether or not that one is
  // docked, and takes the rest of the viewport. Its horizontal place still comes from dernier.
  const int haut = SkinGroupBoxPLG->height() + 4;
  return DockerBoite(SkinGroupBoxModifCours, boite, dernier, haut, std::max(fcvHauteurClient(boite) - haut, 0), true);
}

QWidget* TFormCoherenceVariable::Docker(QScrollArea* boite, const std::vector<TEditeurResolution>& editeurs,
                                        const TInterpretationEchec& echec) {
  // dernier is the box the next one is placed against, so the order of editeurs is the order from
  // left to right. A null result leaves it unchanged and makes no hole. It is also the return
  // value, null when nothing was docked. The grid is remembered separately because
  // DockerListeCours takes it as well.
  QWidget* dernier = nullptr;
  QWidget* grille = nullptr;
  const auto suivant = [&dernier](QWidget* w) {
    if (w != nullptr) dernier = w;
  };
  for (TEditeurResolution e : editeurs) {
    switch (e) {
      case TEditeurResolution::Indisponibilites:
        grille = DockerIndisponibilites(boite, dernier);
        suivant(grille);
        break;
      case TEditeurResolution::Maxima: suivant(DockerMaxima(boite, dernier)); break;
      case TEditeurResolution::ContraintesMatieres: {
        // Copied from the verifier's collection, numbered from 1; without a collection the box is
        // docked with an empty list.
        std::vector<std::uint32_t> contraintes;
        if (const TVerificateurEchecAcces& a = echec.Echec(); a.Contraintes)
          for (std::int32_t i = 1; i <= a.Contraintes->GetNombreElements(); ++i)
            contraintes.push_back(a.Contraintes->Element(i));
        suivant(DockerContraintesMatieres(boite, dernier, contraintes));
        break;
      }
      case TEditeurResolution::Poids: suivant(DockerPoids(boite, dernier)); break;
      case TEditeurResolution::DemiJournees: suivant(DockerDemiJournees(boite, dernier)); break;
      case TEditeurResolution::PlagesLibres: suivant(DockerPlagesLibres(boite, dernier)); break;
      case TEditeurResolution::HorairesAmenages: suivant(DockerHorairesAmenages(boite, dernier)); break;
      case TEditeurResolution::BoiteCours: suivant(DockerCours(boite, dernier)); break;
      case TEditeurResolution::ListeCours: suivant(DockerListeCours(boite, dernier, grille)); break;
    }
  }
  return dernier;
}

// Can be called at any time and more than once: a second call finds no record and no scroll box.
// The records are copied and cleared first, so an AjusterContenu arriving in between has nothing
// to place.
void TFormCoherenceVariable::ReprendreControles() {
  const std::vector<TDockageResolution> dockes = Etat->Dockes;
  Etat->Dockes.clear();
  for (const TDockageResolution& d : dockes) {
    if (d.Controle.isNull()) continue;
    // Hidden explicitly before the move, so that Qt would not show the box along with this form.
    d.Controle->hide();
    d.Controle->setParent(this);
  }
  if (Etat->Boite != nullptr) Etat->Boite->viewport()->removeEventFilter(this);
  // Forgetting the scroll box makes the next DockerBoite install the filter again, even on the
  // same box.
  Etat->Boite = nullptr;
}

// --- Changes -------------------------------------------------------------------------------------

void TFormCoherenceVariable::SkinComboBoxContrainteChange(TBVbsSkinComboBox* combo) {
  using C = TControleContrainte;
  const std::pair<TBVbsSkinComboBox*, C> routes[] = {
      {SkinComboBoxMaxHj1, C::MaxHj1},
      {SkinComboBoxMaxHm1, C::MaxHm1},
      {SkinComboBoxMaxHs1, C::MaxHs1},
      {SkinComboBoxMaxHj2, C::MaxHj2},
      {SkinComboBoxMaxHm2, C::MaxHm2},
      {SkinComboBoxMaxHs2, C::MaxHs2},
      {SkinComboBoxJoursEcourtesGarantisMatin1, C::JoursEcourtesMatin1},
      {SkinComboBoxHeuresEcourteesMatin1, C::HeuresEcourteesMatin1},
      {SkinComboBoxJoursEcourtesGarantisApresMidi1, C::JoursEcourtesApresMidi1},
      {SkinComboBoxHeuresEcourteesApresMidi1, C::HeuresEcourteesApresMidi1},
      {SkinComboBoxJoursEcourtesGarantisMatin2, C::JoursEcourtesMatin2},
      {SkinComboBoxHeuresEcourteesMatin2, C::HeuresEcourteesMatin2},
      {SkinComboBoxJoursEcourtesGarantisApresMidi2, C::JoursEcourtesApresMidi2},
      {SkinComboBoxHeuresEcourteesApresMidi2, C::HeuresEcourteesApresMidi2},
      {SkinComboBoxPLGj, C::PLGj},
      {SkinComboBoxPLGdj, C::PLGdj},
      {SkinComboBoxDJTm1, C::DJTm1},
      {SkinComboBoxDJTs1, C::DJTs1},
      {SkinComboBoxDJTm2, C::DJTm2},
      {SkinComboBoxDJTs2, C::DJTs2},
  };
  // A combo box missing from the table changes nothing. Otherwise the model is changed first, the
  // boxes are read back from it, and only then are the grid and the listener told.
  for (const auto& [c, controle] : routes)
    if (c == combo) {
      ModeleVariable->ChangerContrainte(controle, std::max(combo->currentIndex(), 0));
      AfficherEditeurs();
      Modifie();
      return;
    }
}

void TFormCoherenceVariable::SkinCheckBoxUneDJParJour1Click(TBVSkinCheckBox* coche) {
  // Columns are numbered from 1 here, unlike Maxima(i), which starts at 0.
  ModeleVariable->ChangerUneDemiJourneeParJour(coche == SkinCheckBoxUneDJParJour2 ? 2 : 1, coche->Checked());
  AfficherDemiJournees();
  Modifie();
}

void TFormCoherenceVariable::SkinComboBoxDureeCoursChange() {
  ModeleVariable->ChangerDureeCours(std::max(SkinComboBoxDureeCours->currentIndex(), 0));
  // The index is taken back from the model, so a duration it did not accept does not stay
  // displayed.
  SkinComboBoxDureeCours->setCurrentIndex(ModeleVariable->BoiteCours().Index);
  if (Etat->Boite != nullptr) Etat->Boite->window()->raise();
  // The course list is redrawn so that it does not keep showing values from before the change.
  SkinListeCours->Invalidate();
  Modifie();
}

void TFormCoherenceVariable::SkinCheckBoxRecreationClick() {
  ModeleVariable->ChangerRecreations(SkinCheckBoxRecreation->Checked());
  // The tick shown is the one the model holds after the change, which need not be the one clicked.
  SkinCheckBoxRecreation->SetCoche(ModeleVariable->BoiteCours().Recreations);
  Modifie();
}

}  // namespace brevanor
