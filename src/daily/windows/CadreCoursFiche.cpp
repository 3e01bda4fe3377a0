/*
 * Presents one course over a set of weeks as a coloured panel, six lists of resources and two
 * buttons. Remplir reads the base and rebuilds the rows in LignesListes, which painting, mouse
 * handling, selection and diagnostics then address by index. Dimensionner must follow a change of
 * rows or texts, as it alone lays out the children. Label changes are written here, then the frame
 * refills itself and tells the card; editing, moving, replacing and withdrawing are handed to the
 * card. The occupation and diagnostic modes alternate, the second adding pictures kept in step
 * with the rows.
 */
#include "daily/windows/CadreCoursFiche.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "containers/TableauDomaine.h"
#include "engine/constraints/SemainesMoteur.h"
#include "model/reference/TypesDispo.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/resources/courses/LegendeDiagnostic.h"
#include "core/objects/Traduction.h"
#include "daily/windows/models/FicheCoursActualiseeCadreModele.h"
#include "model/courses/Cours.h"
#include "ui/kit/Ressources.h"
#include "ui/grid/models/VerificationsDepot.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/FrequenceCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "model/absences/AnnulationsCours.h"
#include "model/courses/Ressources.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/NetBase.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/lists/FicheListeEdition.h"

namespace brevanor {

namespace {

// Pixel sizes shared by layout, painting and hit testing: row height, least frame width, button
// height, panel height. The mouse handlers divide by cfcLigne, so rows must all keep that one
// height.
constexpr int cfcLigne = 15, cfcLargeurMin = 200, cfcBouton = 22, cfcPanneau = 40;
constexpr std::uint32_t cfcGrisNeutre = 0x737373;
// Indexed by list number like cfcGenres below, so both arrays must keep the same order; entry 0 is
// the subject, whose genre is 0xFF because it is not a resource.
constexpr const char* cfcEntetes[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                       "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};
// The resource genre of each list after the subjects.
constexpr std::uint8_t cfcGenres[6] = {0xFF, GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieDeClasse, GenreSalle};

QString cfcTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

// Lightness runs from 0 to 255. The neutral grey 0x737373 has lightness 115, under 128, and so
// gets white text.
QColor cfcContraste(const QColor& fond) { return fond.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black); }

}  // namespace

// The information panel, painted in the frame's colour.
class TPanneauCadreFicheCours : public QWidget {
 public:
  explicit TPanneauCadreFicheCours(QWidget* parent) : QWidget(parent) {}
  QColor Couleur = QColor(0x73, 0x73, 0x73);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Couleur);
  }
};

// The six lists painted one under the other, a heading row each.
class TListesCadreFicheCours : public QWidget {
 public:
  explicit TListesCadreFicheCours(TCadreFicheCours& cadre) : QWidget(&cadre), Cadre(cadre) {}

 protected:
  // Rows are painted from top to bottom in the order of LignesListes, row i starting at i *
  // cfcLigne, without scrolling. Headings use the normal font and resources the bold one.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const auto& lignes = Cadre.Lignes();
    QFont gras = font();
    gras.setBold(true);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const QRect r(0, static_cast<int>(i) * cfcLigne, width(), cfcLigne);
      const TLigneCadreFicheCours& l = lignes[i];
      if (l.Entete) {
        p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
        p.setFont(font());
      } else {
        p.setFont(gras);
      }
      p.setPen(Qt::black);
      if (l.Selectionnee) {
        // The highlight is filled after the heading grey and before the text, so it replaces the
        // row's background without hiding what is written on it.
        p.fillRect(r, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
      }
      // With diagnostics a row whose causes forbid the place is red; without, a resource whose
      // absence cancels the course is struck out and its count shows when it says something.
      const bool diagnostics = Cadre.AvecDiagnostics();
      // Set after the selection's pen, so a forbidden row stays red even while it is selected.
      if (!l.Entete && diagnostics && l.Diagnostic.Rouge) p.setPen(Cadre.CouleurRouge());
      if (!l.Entete && !diagnostics && l.Barree) {
        // Works on a copy of the current font, so the strike-out ends with this row: the next one
        // sets its own font again.
        QFont barre = p.font();
        barre.setStrikeOut(true);
        p.setFont(barre);
      }
      // The text stops short of the count column, whose width changes with the diagnostic
      // pictures.
      p.drawText(r.adjusted(4, 0, -(Cadre.LargeurNombre() - 6), 0), Qt::AlignVCenter | Qt::AlignLeft, l.Texte);
      if (!l.Entete && !diagnostics && l.NombreVisible) {
        p.setFont(font());
        p.drawText(Cadre.RectangleNombre(static_cast<int>(i)), Qt::AlignCenter, QString::number(l.Nombre));
      }
      if (l.Entete) {
        int n = 0;
        // A heading's count is the number of rows up to the next heading that carry a resource: a
        // heading followed by two teachers shows 2, and one followed at once by another heading
        // shows 0.
        for (std::size_t j = i + 1; j < lignes.size() && !lignes[j].Entete; ++j) n += lignes[j].Ressource != 0 ? 1 : 0;
        p.drawText(Cadre.RectangleNombre(static_cast<int>(i)), Qt::AlignCenter, QString::number(n));
      }
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.drawLine(r.bottomLeft(), r.bottomRight());
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // The integer division gives the row: y = 47 is row 3, since 47 / 15 = 3. A click below the
    // last row gives an index that ActiverLigne refuses.
    Cadre.ActiverLigne(static_cast<int>(e->position().y()) / cfcLigne);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Prise remembers the row pressed with the left button until the release; another button
    // leaves -1, so its release drops nothing.
    Prise = e->button() == Qt::LeftButton ? static_cast<int>(e->position().y()) / cfcLigne : -1;
    if (Prise >= 0) Cadre.SelectionnerLigne(Prise);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Released outside the lists: the row is dropped there.
    if (Prise >= 0 && !rect().contains(e->position().toPoint())) Cadre.DeposerLigne(Prise, e->globalPosition().toPoint());
    Prise = -1;
  }

 private:
  TCadreFicheCours& Cadre;
  int Prise = -1;
};

// Builds the children first and calls Remplir last, because Remplir writes to the labels, the
// combo, the buttons and the lists.
TCadreFicheCours::TCadreFicheCours(ICarteCadreFicheCours& carte, TNetBase* base, std::uint32_t cours,
                                   const TypeDomaineHebdomadaire& semaines, int contexte, QWidget* parent)
    : QFrame(parent), Cours(cours), Semaines(semaines), Carte(carte), Base(base), Contexte(contexte) {
  setObjectName("CadreFicheCours");
  PanelInformations = new TPanneauCadreFicheCours(this);
  PanelInformations->setObjectName("PanelInformations");
  PanelInformations->setCursor(Qt::PointingHandCursor);
  LabelValeurDuree = new TBVLabel(PanelInformations);
  LabelValeurPlace = new TBVLabel(PanelInformations);
  LabelValeurFrequence = new TBVLabel(PanelInformations);
  // The panel and its texts share the double click.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelInformations, LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence})
    w->installEventFilter(this);
  {
    auto* image = new QLabel(PanelInformations);
    image->setObjectName("ImageCoEnseignement");
    const QImage i = ImageParNom("CoursCoEnseignementSelection");
    image->setPixmap(QPixmap::fromImage(i));
    image->resize(i.isNull() ? QSize(16, 16) : i.size());
    image->hide();
    ImageCoEnseignement = image;
  }
  ComboEtiquetteCours = new TBVbsSkinComboBox(PanelInformations);
  ComboEtiquetteCours->setObjectName("ComboEtiquetteCours");
  BtnChangeEtiquette = new TBVbsSkinButton(PanelInformations);
  BtnChangeEtiquette->setObjectName("BtnChangeEtiquette");
  BtnChangeEtiquette->SetCaption(QStringLiteral("…"));
  BtnChangeEtiquette->OnClick = [this](QWidget*) { (void)ChoisirAutreEtiquette(); };
  // The default chooser opens the label list without the excluded labels. It is a replaceable
  // function, and ChoisirAutreEtiquette also copes with an empty one.
  ChoixEtiquette = [](TNetBase* base, const std::vector<std::string>& exclues, std::uint32_t& etiquette) {
    return EditerListeEdition(base, TypeListeEdition::EtiquettesCours, etiquette, exclues);
  };
  QObject::connect(ComboEtiquetteCours, &QComboBox::activated, this, [this](int i) {
    // The combo index is an index into Etiquettes, as items are added in that order. The
    // Remplissage test keeps a refill from being taken for a user's choice.
    if (Remplissage || i < 0 || i >= static_cast<int>(Etiquettes.size())) return;
    (void)ChoisirEtiquette(Etiquettes[static_cast<std::size_t>(i)].second);
  });
  Listes = new TListesCadreFicheCours(*this);
  BtnEdition = new TBVbsSkinButton(this);
  BtnEdition->setObjectName("BtnEdition");
  BtnEdition->OnClick = [this](QWidget*) {
    if (BtnEdition->isEnabled()) Carte.EditerCoursCadre(Cours, Semaines);
  };
  BtnDeplacement = new TBVbsSkinButton(this);
  BtnDeplacement->setObjectName("BtnDeplacement");
  BtnDeplacement->SetCaption(cfcTr("FrameFicheCoursAutreSemaine"));
  BtnDeplacement->OnClick = [this](QWidget*) {
    // Access is tested again at the click, as the enabled state dates from the last Remplir.
    if (BtnDeplacement->isEnabled() && Modifiable && !DialogueEnConsultation(Base)) Carte.DeplacerCoursCadre(Cours, Semaines);
  };
  Remplir();
}

TCadreFicheCours::~TCadreFicheCours() = default;

// Receives the events of the panel and its three labels, so a double click on a text acts like one
// on the panel. Returning true ends the event there.
bool TCadreFicheCours::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    MontrerCours();
    return true;
  }
  return QFrame::eventFilter(objet, e);
}

void TCadreFicheCours::MontrerCours() { Carte.MontrerCoursCadre(Cours, Semaines); }

// Rebuilds the whole content from the base. An unreadable course leaves the six headings alone.
// The rows are new objects, so the selection and earlier row indexes do not survive a call, and
// the geometry is left to Dimensionner.
void TCadreFicheCours::Remplir() {
  Consultation = DialogueEnConsultation(Base);
  LignesListes.clear();
  TypeCours c;
  const bool lu = Base != nullptr && TCours::Lire(Base, Cours, c);
  Statut = lu ? c.StatutCours : 0;
  TLibellesRessources libelles(Base);
  // The daily-life switch of the base: it manages absences.
  const TypeInfosBase* infosBase =
      Base != nullptr && Base->Contexte() != nullptr ? InfosBases(*Base->Contexte(), Base->GetNumero()) : nullptr;
  // Without absence management no row is struck out, whatever absences the base holds.
  const bool absencesGerees =
      lu && infosBase != nullptr && FonctionnaliteActive(FonctionnalitesDeLaBase(*infosBase), "GestionAbsences");
  for (int liste = 0; liste < 6; ++liste) {
    // A heading is added even when its list stays empty, so there are always six of them.
    LignesListes.push_back({liste, cfcGenres[liste], 0, true, cfcTr(cfcEntetes[liste])});
    if (!lu) continue;
    if (liste == 0) {
      if (c.Matiere != 0)
        LignesListes.push_back({0, 0xFF, c.Matiere, false, QString::fromStdString(TMatiere::LibelleDe(Base, c.Matiere))});
      continue;
    }
    // Each resource once, with the number of its relations on the weeks.
    const std::uint8_t genre = cfcGenres[liste];
    // The search for a duplicate starts at this list's first row. Numbers are only distinct within
    // a genre: teacher 12 and class 12 must stay two rows.
    const std::size_t debut = LignesListes.size();
    for (const std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, Cours, genre, Semaines)) {
      const auto meme = std::find_if(LignesListes.begin() + static_cast<std::ptrdiff_t>(debut), LignesListes.end(),
                                     [r](const TLigneCadreFicheCours& l) { return l.Ressource == r; });
      if (meme != LignesListes.end()) {
        // A resource returned three times for the weeks gives one row whose count is raised twice.
        ++meme->Nombre;
        continue;
      }
      TLigneCadreFicheCours l{liste, genre, r, false, QString::fromStdString(libelles.LibelleRessource(genre, r, 0, 2))};
      l.Barree = absencesGerees && EstAnnuleParAbsenceDeRessource(Base, Cours, Semaines, genre, r);
      LignesListes.push_back(std::move(l));
    }
    // Done after the loop above, because whether a count is worth showing depends on its final
    // value.
    for (std::size_t i = debut; i < LignesListes.size(); ++i)
      LignesListes[i].NombreVisible =
          NombreVisibleCadre(1, LignesListes[i].Nombre, NombreSimultaneRessource(Base, genre, LignesListes[i].Ressource));
  }
  // The panel: the subject's colour, or the neutral grey of a normal course modified on the weeks.
  bool modifie = false;
  // The week-by-week timetable is asked only for a course of status 0; for any other status
  // modifie stays false.
  if (lu && Base->Contexte() != nullptr && !TSubstituts::EstSubstitut(Statut) && Statut == 0)
    modifie = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero()).CoursModifieSurDomaine(Cours, Semaines);
  const int cas = CasPanneauCadre(Statut, modifie);
  TypeMatiere m;
  const bool matiere = lu && TMatiere::Lire(Base, c.Matiere, m);
  // The grey also serves when the subject cannot be read, since m then holds no usable colour.
  Couleur = VersQColor(cas == 2 || !matiere ? cfcGrisNeutre : m.CouleurMatiere);
  static_cast<TPanneauCadreFicheCours*>(PanelInformations)->Couleur = Couleur;
  PanelInformations->update();
  const QColor texte = cas == 2 ? QColor(Qt::white) : cfcContraste(Couleur);
  for (TBVLabel* l : {LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence}) {
    l->SetTransparent(true);
    // A TColor keeps blue in the high byte and red in the low one, the reverse of the usual RGB
    // word.
    l->SetCouleurPolice(static_cast<TColor>((texte.blue() << 16) | (texte.green() << 8) | texte.red()));
  }
  // Duration: a father's number of children.
  std::uint32_t enfants = 0;
  // Children are counted only for a father; other courses show their own duration and need no
  // query.
  if (lu && c.Parente == 1) enfants = TCours::NombreFils(Base, Cours);
  const TTexteDureeCadre duree = TexteDureeCadre(lu && c.Parente == 1, enfants, lu ? c.Duree : 0);
  std::string texteDuree;
  if (duree.Pere)
    texteDuree = std::to_string(duree.Nombre) + " " + TexteTraduit("FicRubriSeances");
  else if (Base != nullptr && Base->Contexte() != nullptr)
    TOutilDuree::FormaterNombreDePas(*Base->Contexte(), duree.Nombre, texteDuree);
  LabelValeurDuree->SetCaption(QString::fromStdString(texteDuree));
  // The place in the first week, with its start time, when placed; the frequency, underlined
  // when it is a special one; the co-teaching mark of a simple normal course.
  // What the course sheet's display options ask for.
  const TConfigFicheCours config =
      Base->Contexte() != nullptr ? ContexteDialoguesCours(*Base->Contexte()).ConfigFicheCours : TConfigFicheCours{};
  LabelValeurDuree->setVisible(config.AfficherDuree != 0);
  // The place is shown only for states from EC_Impose to EC_Pose, both included, and only if the
  // sheet's options ask for the date.
  const bool place = lu && c.Etat >= EC_Impose && c.Etat <= EC_Pose && config.AfficherDate != 0;
  LabelValeurPlace->setVisible(place);
  if (place) {
    std::string texte = "  -  " + TexteDatePlace(Base, c.Place, TMethodesDomaine::PremiereSemaine(Semaines));
    // The start time of its step, when the base keeps the place times.
    const TypeInfosBase* infos = Base->Contexte() != nullptr ? InfosBases(*Base->Contexte(), Base->GetNumero()) : nullptr;
    // A nonzero PasParJour protects the modulo below, which turns the place into a step of the
    // day: with 20 steps a day, place 47 is step 7. Requiring more labels than steps ensures that
    // this step has an entry.
    if (infos != nullptr && infos->PasParJour != 0 && infos->LibellesHoraires[0].size() > infos->PasParJour)
      if (const std::string heure = LibelleHeurePlace(*infos, 0, c.Place % infos->PasParJour); !heure.empty())
        texte += " " + heure;
    LabelValeurPlace->SetCaption(QString::fromStdString(texte));
  }
  std::string frequence;
  bool speciale = false;
  if (lu) LibelleFrequenceCours(Base, c, frequence, speciale);
  LabelValeurFrequence->setVisible(!frequence.empty() && config.AfficherFrequence != 0);
  LabelValeurFrequence->SetCaption(QString::fromStdString("  -  " + frequence));
  QFont police = LabelValeurFrequence->font();
  // Set both ways at each refill, so the underline goes away when the frequency is no longer
  // special.
  police.setUnderline(speciale);
  LabelValeurFrequence->setFont(police);
  ImageCoEnseignement->setVisible(lu && Statut == SC_EnseignementNormal && c.Parente == PC_CoursSimple && TCours::EstCoEnseignementDe(c));
  // The label combo: a substitute's or a modified normal course's; disabled in consultation.
  const bool combo = cas == 1 || cas == 2;
  ComboEtiquetteCours->setVisible(combo);
  BtnChangeEtiquette->setVisible(combo);
  ComboEtiquetteCours->setEnabled(!Consultation);
  BtnChangeEtiquette->setEnabled(!Consultation);
  // Comes before the palette and layout work, since the combo's width is later taken from its
  // selected text.
  if (combo) RemplirEtiquettes(modifie);
  QPalette pc = ComboEtiquetteCours->palette();
  pc.setColor(QPalette::Text, cas == 1 ? QColor(Qt::blue) : QColor(Qt::red));
  ComboEtiquetteCours->setPalette(pc);
  // The decision depends on the status, an orphan substitute, the access and the context together;
  // it gives the caption key as well as the states of both buttons.
  const TBoutonsCadre boutons =
      BoutonsCadre(Statut, lu && EstSubstitutOrphelin(Base, Cours), Consultation, Modifiable, Contexte);
  BtnEdition->SetCaption(cfcTr(boutons.CleEdition));
  BtnEdition->setEnabled(boutons.EditionActive);
  BtnDeplacement->setVisible(boutons.DeplacementVisible);
  BtnDeplacement->setEnabled(boutons.DeplacementActif);
  // The card's transparency follows the sheet's options.
  if (QWidget* carte = window(); carte != this) AppliquerTransparence(carte, config);
  // The rows have just been recreated without causes, so in diagnostic mode the causes and
  // pictures must be computed again to match them.
  if (Diagnostics) CalculerDiagnostics();
  Listes->update();
  update();
}

// Refills the combo with the labels allowed for this status and selects the one held in the first
// week. Exclusion compares translated texts, so Exclues holds labels and not keys.
void TCadreFicheCours::RemplirEtiquettes(bool modifie) {
  Remplissage = true;
  Etiquettes.clear();
  ComboEtiquetteCours->Vider();
  Exclues.clear();
  for (const std::string& cle : EtiquettesExcluesCadre(Statut, modifie)) Exclues.push_back(TexteTraduit(cle));
  for (const auto& [libelle, numero] : ListeEtiquettesCours(Base))
    if (std::find(Exclues.begin(), Exclues.end(), libelle) == Exclues.end())
      Etiquettes.emplace_back(QString::fromStdString(libelle), numero);
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(Semaines);
  std::uint32_t actuelle = 0;
  // Without a label relation for that week, actuelle stays 0.
  if (const std::uint32_t relation = ChercherRelationCoursSemaine(Base, Cours, static_cast<std::uint32_t>(semaine))) {
    TypeRelationCoursEtiquette r;
    if (LireRelationCoursEtiquette(Base, relation, r)) actuelle = r.NumeroEtiquette;
  }
  // The debug option that shows course numbers appends the course's to every item.
  TContexteGrilles* grilles = ContexteGrilles();
  const QString numero = grilles != nullptr && grilles->GetShell().AfficherNumerosCours()
                             ? " " + QString::number(Cours)
                             : QString();
  // Stays -1 when the current label is not among the items, for instance because it is excluded;
  // the combo then shows no selection.
  int choisi = -1;
  for (std::size_t i = 0; i < Etiquettes.size(); ++i) {
    ComboEtiquetteCours->addItem(" " + Etiquettes[i].first + " " + numero);
    if (Etiquettes[i].second == actuelle) choisi = static_cast<int>(i);
  }
  ComboEtiquetteCours->setCurrentIndex(choisi);
  Remplissage = false;
}

// Lets the user pick from the full label list. Returns false without writing when access is
// read-only, there is no chooser, the choice is abandoned or the answer is 0.
bool TCadreFicheCours::ChoisirAutreEtiquette() {
  if (Consultation || DialogueEnConsultation(Base) || !ChoixEtiquette) return false;
  std::uint32_t etiquette = 0;
  if (!ChoixEtiquette(Base, Exclues, etiquette) || etiquette == 0) return false;
  // A label left out is never written, whatever the chooser answered.
  const std::string libelle = LibelleEtiquetteCours(Base, etiquette);
  if (std::find(Exclues.begin(), Exclues.end(), libelle) != Exclues.end()) return false;
  return ChoisirEtiquette(etiquette);
}

// Writes the label for the first week of Semaines only: with weeks 12 to 14, the order is given
// week 12. A label of 0 removes the existing link. The result tells whether the order succeeded,
// and is false when there was no link to remove.
bool TCadreFicheCours::ChoisirEtiquette(std::uint32_t etiquette) {
  // Consultation access changes no label, whatever calls it.
  if (DialogueEnConsultation(Base) || Base == nullptr) return false;
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(Semaines);
  // Weeks are numbered from 1, so a lower value means there is no week to attach the label to.
  if (semaine < 1) return false;
  bool fait = false;
  if (etiquette != 0) {
    // The old link and the new one in one order: a refused link leaves the former label.
    TResultatParCode* resultat = nullptr;
    fait = AffecterEtiquetteCours(Base, Cours, etiquette, static_cast<std::uint32_t>(semaine), &resultat);
    Liberer(resultat);
  } else if (const std::uint32_t relation = ChercherRelationCoursSemaine(Base, Cours, static_cast<std::uint32_t>(semaine))) {
    TResultatParCode* resultat = nullptr;
    fait = SupprimerRelationCoursEtiquette(Base, relation, false, &resultat);
    Liberer(resultat);
  }
  // Refilled after a refusal too, so the combo returns to the label the base really holds instead
  // of the one just clicked.
  Remplir();
  Carte.CadreModifie();
  return fait;
}

// Asks the card to replace the row's resource. The subject row is accepted too and passes genre
// 0xFF, which the card must tell from a resource genre.
void TCadreFicheCours::ActiverLigne(int indice) {
  if (indice < 0 || indice >= static_cast<int>(LignesListes.size())) return;
  const TLigneCadreFicheCours& l = LignesListes[static_cast<std::size_t>(indice)];
  if (l.Entete || l.Ressource == 0 || !Modifiable || DialogueEnConsultation(Base)) return;
  Carte.RemplacerRessourceCadre(l.Genre, l.Ressource, Cours, Semaines);
}

// Handles a row released outside the lists. The subject is excluded, as it can be neither dropped
// elsewhere nor withdrawn from here.
void TCadreFicheCours::DeposerLigne(int indice, const QPoint& ecran) {
  if (indice < 0 || indice >= static_cast<int>(LignesListes.size())) return;
  const TLigneCadreFicheCours& l = LignesListes[static_cast<std::size_t>(indice)];
  if (l.Entete || l.Ressource == 0 || l.Liste == 0) return;
  // The card is offered the drop first, even when the course is not modifiable. Only a drop it
  // does not take counts as a request to withdraw the resource, and that needs the right to
  // modify.
  if (Carte.DeposerRessourceCadre(l.Genre, l.Ressource, ecran) || !Modifiable || Consultation) return;
  // Tested before the confirmation, so the user is not asked to agree to a withdrawal that would
  // then be refused.
  if (RetraitRessourceRefuseDeLaBase(Base, Cours, l.Genre, l.Ressource, Semaines)) {
    (void)AfficherMessage(false, TexteTraduit("WinEditeImpossibleSupprimerUniqueRessource"),
                          TexteTraduit("WinEditeRetraitImpossible"), 2, MDBOk);
    return;
  }
  if (AfficherMessage(true, TexteTraduit("WinEditeEnleverRessourceCours"), {}, 1, MDBYes | MDBNo) != mrYes) return;
  Carte.RetirerRessourceCadre(l.Genre, l.Ressource, Cours, Semaines);
}

// In the frame's coordinates, unlike RectangleNombre, which is relative to the lists. With the
// lists at y = 44, row 3 starts at 44 + 3 * 15 = 89.
QRect TCadreFicheCours::RectangleLigne(int indice) const {
  return {Listes->x(), Listes->y() + indice * cfcLigne, Listes->width(), cfcLigne};
}

// A box 20 wide, 2 from the right edge: in lists 194 wide it starts at x = 172.
QRect TCadreFicheCours::RectangleNombre(int indice) const {
  return {Listes->width() - 2 - 20, indice * cfcLigne, 20, cfcLigne};
}

// Selects a row and the rows of other resources linked to it; a subject is selected alone. A
// heading or an index out of range just clears the selection.
void TCadreFicheCours::SelectionnerLigne(int indice) {
  for (TLigneCadreFicheCours& l : LignesListes) l.Selectionnee = false;
  if (indice >= 0 && indice < static_cast<int>(LignesListes.size()) && !LignesListes[static_cast<std::size_t>(indice)].Entete &&
      LignesListes[static_cast<std::size_t>(indice)].Ressource != 0) {
    TLigneCadreFicheCours& choisie = LignesListes[static_cast<std::size_t>(indice)];
    choisie.Selectionnee = true;
    if (choisie.Liste != 0)
      for (TLigneCadreFicheCours& l : LignesListes)
        if (!l.Entete && l.Liste != 0 && RessourcesLieesCadre(Base, choisie.Genre, choisie.Ressource, l.Genre, l.Ressource))
          l.Selectionnee = true;
  }
  // Called even when nothing was selected here, so a click in this frame always ends the selection
  // of the others.
  Carte.DeselectionnerAutresCadres(*this);
  Listes->update();
}

void TCadreFicheCours::Deselectionner() {
  for (TLigneCadreFicheCours& l : LignesListes) l.Selectionnee = false;
  Listes->update();
}

// The indexes come in ascending order and are valid until the next Remplir.
std::vector<int> TCadreFicheCours::LignesSelectionnees() const {
  std::vector<int> lignes;
  for (std::size_t i = 0; i < LignesListes.size(); ++i)
    if (LignesListes[i].Selectionnee) lignes.push_back(static_cast<int>(i));
  return lignes;
}

void TCadreFicheCours::SetSurligne(bool valeur) {
  Surligne = valeur;
  update();
}

// An invalid colour means no border, which paintEvent tests. The colour otherwise depends on the
// mode, diagnostic or occupation.
QColor TCadreFicheCours::CouleurBordure() const {
  if (!Surligne) return {};
  return Diagnostics ? VersQColor(static_cast<TColor>(CouleurBordureDiagnosticCadre)) : palette().color(QPalette::Highlight);
}

QColor TCadreFicheCours::CouleurRouge() const {
  if (Base == nullptr || Base->Contexte() == nullptr) return QColor(Qt::red);
  return VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(*Base->Contexte())));
}

// Switches to occupation mode, keeping only the occupation's weeks that the frame covers: weeks 10
// to 20 on a frame of weeks 15 to 18 leave 15 to 18.
void TCadreFicheCours::MontrerOccupation(bool surligne, const TypeOccupationCours& occupation) {
  Occupation = occupation;
  Occupation.Domaine = occupation.Domaine & Semaines;
  // Leaving diagnostic mode removes its pictures and causes; otherwise pictures would stay over
  // the counts, which are painted again in this mode.
  if (Diagnostics) {
    Diagnostics = false;
    GrilleDiagnostic = nullptr;
    ViderImagesDiagnostic();
    for (TLigneCadreFicheCours& l : LignesListes) l.Causes = {}, l.Diagnostic = {};
  }
  SetSurligne(surligne);
  Listes->update();
}

// Switches to diagnostic mode. A frame that is not highlighted holds no grid, so its rows get no
// diagnostics although the mode is on.
void TCadreFicheCours::MontrerDiagnostic(bool surligne, const TypeOccupationCours& occupation, TCustomGrilleZoom* grille) {
  Occupation = occupation;
  Surligne = surligne;
  Diagnostics = true;
  GrilleDiagnostic = surligne ? grille : nullptr;
  if (grille != nullptr) {
    // Dropped with the grid: the frame then reads no diagnostics.
    QObject::connect(grille, &QObject::destroyed, this, [this](QObject* o) {
      // The comparison matters when another grid has been given since: the end of the former one
      // must not drop the current one.
      if (GrilleDiagnostic == o) GrilleDiagnostic = nullptr;
    });
  }
  CalculerDiagnostics();
  update();
}

// Changes only the displayed text; the next Remplir puts the course's own duration back.
void TCadreFicheCours::MontrerDuree(const TypeOccupationCours& occupation) {
  std::string texte;
  if (Base != nullptr && Base->Contexte() != nullptr)
    TOutilDuree::FormaterNombreDePas(*Base->Contexte(), occupation.Duree, texte);
  LabelValeurDuree->SetCaption(QString::fromStdString(texte));
}

// The pictures are children of Listes, and deleting a child detaches it from its parent, so none
// is deleted twice. The list is emptied at once because its pointers no longer lead anywhere.
void TCadreFicheCours::ViderImagesDiagnostic() {
  for (const auto& images : ImagesDiagnostic)
    for (TAffichageDiagnostic* a : images) delete a;
  ImagesDiagnostic.clear();
}

void TCadreFicheCours::CalculerDiagnostics() {
  ViderImagesDiagnostic();
  // The grid's two diagnostics of the occupation's first week, when the frame is highlighted
  // and the grid shows that week.
  auto* grille = static_cast<TCustomGrilleZoom*>(GrilleDiagnostic);
  // A rank of -1 stands for no grid or a week it does not show. Both diagnostics are then null,
  // and the evaluations are built without any.
  const int rang = grille != nullptr ? RangDiagnosticCadre(grille->SemainesAffichees(), Occupation.Domaine) : -1;
  const TDiagnostics* principaux = rang >= 0 ? grille->DiagnosticsParSemaine(rang) : nullptr;
  const TDiagnostics* complementaires = rang >= 0 ? grille->DiagnosticsComplementairesParSemaine(rang) : nullptr;
  const std::array<TEvaluationCoursMoteur, 2> evaluations{TEvaluationCoursMoteur(nullptr, principaux, nullptr),
                                                          TEvaluationCoursMoteur(nullptr, complementaires, nullptr)};
  const TMotSemaines semaine = MotSemaine(TMethodesDomaine::PremiereSemaine(Occupation.Domaine));
  const std::uint32_t place = Occupation.Place;
  int largeurImages = 16;
  for (TLigneCadreFicheCours& l : LignesListes) {
    l.Causes = {};
    l.Diagnostic = {};
    // Every row gets an entry, headings included, so that an index in ImagesDiagnostic is also an
    // index in LignesListes.
    ImagesDiagnostic.push_back({nullptr, nullptr});
    if (l.Entete || l.Ressource == 0) continue;
    const bool matiere = l.Liste == 0;
    std::array<TypeDiagnostics, 2> causes;
    for (std::size_t k = 0; k < 2; ++k)
      causes[k] = matiere ? evaluations[k].Causes(place, semaine)
                          : evaluations[k].CausesRessource(l.Genre, l.Ressource, place, semaine);
    // The row's colour and its need for a picture come from both diagnostics together, while each
    // picture below shows the causes of its own diagnostic only.
    l.Causes = causes[0] | causes[1];
    l.Diagnostic = DiagnosticLigneCadre(matiere, l.Causes);
    if (!l.Diagnostic.Image) continue;
    int largeur = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      if (causes[k].EstVide()) continue;
      auto* a = new TAffichageDiagnostic(Listes);
      a->SetGenreListe(static_cast<std::uint8_t>(l.Liste));
      a->Base = Base;
      a->AligneADroite = k == 0;
      // The course's causes in their pictures; a resource's occupation or absence in its own.
      a->SetNombreImagesCauses(matiere ? NombreImagesCausesMax : 0);
      a->SetAfficherOccupation(!matiere);
      a->SetCausesImages(causes[k]);
      a->SetCausesOccupation(causes[k]);
      largeur += static_cast<int>(a->LargeurTotale());
      ImagesDiagnostic.back()[k] = a;
    }
    // The column must suit the widest row: rows needing 20 and 34 pixels give 34, and 16 is the
    // least.
    largeurImages = std::max(largeurImages, largeur);
  }
  ColonneNombre = LargeurColonneNombreCadre(true, largeurImages);
  PlacerImagesDiagnostic();
  Listes->update();
}

// Null for an index out of range, and also for a row or a diagnostic without a picture.
TAffichageDiagnostic* TCadreFicheCours::ImageDiagnosticLigne(int indice, int diagnostic) const {
  if (indice < 0 || indice >= static_cast<int>(ImagesDiagnostic.size()) || diagnostic < 0 || diagnostic > 1) return nullptr;
  return ImagesDiagnostic[static_cast<std::size_t>(indice)][static_cast<std::size_t>(diagnostic)];
}

void TCadreFicheCours::PlacerImagesDiagnostic() {
  // The main picture at the right edge of its row, the secondary one left of it; those of rows
  // out of the lists hidden.
  for (std::size_t i = 0; i < ImagesDiagnostic.size(); ++i) {
    const int haut = static_cast<int>(i) * cfcLigne;
    int droite = Listes->width() - 1;
    for (TAffichageDiagnostic* a : ImagesDiagnostic[i]) {
      if (a == nullptr) continue;
      const int largeur = std::max(1, static_cast<int>(a->LargeurTotale()));
      // Pictures are placed from right to left: in lists 194 wide, a main picture of 16 goes to x
      // = 177 and a secondary one of 30 to x = 147.
      droite -= largeur;
      // One pixel less than the row, which leaves its separating line visible.
      a->setGeometry(droite, haut, largeur, cfcLigne - 1);
      // A row must fit entirely: with lists 100 high, row 5 ends at 90 and shows its pictures,
      // while row 6 would end at 105 and hides them.
      a->setVisible(haut + cfcLigne <= Listes->height());
    }
  }
}

// Resizes the frame, places its children and returns the size taken. The height given is a
// minimum: the frame grows beyond it when its rows need more.
QSize TCadreFicheCours::Dimensionner(int hauteurDisponible) {
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics fm(gras);
  int texte = 0;
  for (const TLigneCadreFicheCours& l : LignesListes) texte = std::max(texte, fm.horizontalAdvance(l.Texte) + 10);
  // In diagnostic mode the column keeps the width that CalculerDiagnostics drew from the pictures.
  if (!Diagnostics) ColonneNombre = LargeurColonneNombreCadre(false, 0);
  const int largeur = std::max(cfcLargeurMin, texte + ColonneNombre + 10);
  const int listes = static_cast<int>(LignesListes.size()) * cfcLigne;
  // isVisibleTo tells whether the button would show with the frame; isVisible would be false as
  // long as the frame itself is not shown.
  const int deplacement = BtnDeplacement->isVisibleTo(this) ? cfcBouton + 2 : 0;
  // With 11 rows and no move button this is 2 + 40 + 2 + 165 + 2 + 0 + 22 + 2 = 235. The lists
  // then get 235 - 44 - 22 - 4 = 165, exactly their rows, so the two formulas must change
  // together.
  const int besoin = 2 + cfcPanneau + 2 + listes + 2 + deplacement + cfcBouton + 2;
  const int hauteur = std::max(hauteurDisponible, besoin);
  resize(largeur, hauteur);
  PanelInformations->setGeometry(3, 2, largeur - 6, cfcPanneau);
  // Duration, place and frequency in a row, each after the other's text.
  int x = 10;
  for (TBVLabel* l : {LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence}) {
    if (!l->isVisibleTo(PanelInformations)) continue;
    // Each text is cut at 10 from the right edge. In a frame 200 wide, a duration of 60 leaves 120
    // for the place; when no room is left the width is 0, never negative.
    const int w = std::min(QFontMetrics(l->font()).horizontalAdvance(l->Caption()) + 4, std::max(0, largeur - 10 - x));
    l->setGeometry(x, 2, w, 16);
    x += w;
  }
  // The combo as wide as its selected text, at least 100, its arrow beside the text.
  const int texteCombo = QFontMetrics(ComboEtiquetteCours->font()).horizontalAdvance(ComboEtiquetteCours->currentText());
  // In a frame 200 wide, a text of 40 gives 100, one of 90 gives 114 and one of 160 is held to
  // 150, which keeps room for the button.
  ComboEtiquetteCours->setGeometry(10, 20, std::max(100, std::min(texteCombo + 24, largeur - 50)), 16);
  BtnChangeEtiquette->setGeometry(ComboEtiquetteCours->geometry().right() + 3, 20, 22, 16);
  // The offset of 28 clears the button beside the combo, 3 + 22 + 3; the mark moves left if it
  // would pass the panel's edge. Its bottom lines up with the combo's, at 36.
  ImageCoEnseignement->move(std::min(largeur - 6 - ImageCoEnseignement->width(), ComboEtiquetteCours->geometry().right() + 28),
                            36 - ImageCoEnseignement->height());
  Listes->setGeometry(3, 2 + cfcPanneau + 2, largeur - 6, hauteur - (2 + cfcPanneau + 2) - cfcBouton - 4 - deplacement);
  BtnEdition->setGeometry(3, hauteur - cfcBouton - 2, largeur - 6, cfcBouton);
  BtnDeplacement->setGeometry(3, hauteur - 2 * cfcBouton - 4, largeur - 6, cfcBouton);
  // Must follow the lists' new geometry, since the pictures are placed and hidden by its width and
  // height.
  PlacerImagesDiagnostic();
  return {largeur, hauteur};
}

// The border belongs to the frame and goes around the panel. Children are painted over their
// parent, so only the part of the line outside the panel shows.
void TCadreFicheCours::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (const QColor bordure = CouleurBordure(); bordure.isValid()) {
    p.setPen(QPen(bordure, 3));
    p.drawRoundedRect(PanelInformations->geometry().adjusted(-1, -1, 1, 1), 4, 4);
  }
}

}  // namespace brevanor
