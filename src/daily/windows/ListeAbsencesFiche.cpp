// The list of absences display.
#include "daily/windows/ListeAbsencesFiche.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <stdexcept>

#include "app/application/DroitsConsultation.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/ApplicationZOK.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/DetailCoursNonAssuresCadre.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/absences/Absences.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/PatienceTravaux.h"
#include "containers/TypesIndex.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// Shows absences as a painted table, with its date chooser, column option and replacement details.
// Entering the window sets the mode, restores the remembered span and subscribes to timetable
// changes; Actualiser then computes the rows for the selection, and RafraichirListe derives the
// columns, sizes the view and repaints it. The view stores no rows: it reads the window's model
// and columns at each paint and sends clicks back to Trier or Cliquer. View row 0 is the header,
// rows from 1 match the model's ranks, and the totals follow the last visible row.
constexpr const char* flaClasse = "TFicheListeAbsences";
constexpr TChaineDeRessource RS_FlaChoixColonnes{"FicheZOK_ListeAbsences_RS_ChoixAffichageHeureAccompagnateur",
                                                 "Choix des colonnes à afficher"};
constexpr TChaineDeRessource RS_FlaCumuler{
    "FicheZOK_ListeAbsences_RS_CumulerHeureAdminEtAccompagnateur",
    "Cumuler les heures administratives et d'accompagnement des cours non assurés"};
constexpr TChaineDeRessource RS_FlaHintConfiguration{
    "FicheZOK_ListeAbsences_RS_HintBoutonConfiguration",
    "Configurer les colonnes d'heures administratives et accompagnateur"};

QString flaRs(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

QString flaCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

// The hours columns split by status fall to the default and share one caption; the picture from
// flaImageHeures tells them apart.
const char* flaEntete(std::uint8_t colonne) {
  switch (colonne) {
    case CLA_NomRessource: return "FicLsAbsAbsNom";
    case CLA_Dates: return "FicLsAbsAbsDate";
    case CLA_Motif: return "FicLsAbsAbsMotif";
    case CLA_Statut: return "FicLsAbsAbsStatut";
    case CLA_HeuresTotales: return "FicLsAbsAbsHeure";
    case CLA_HeuresRemplacees: return "FicLsAbsAbsHeureR";
    case CLA_Remplacant: return "FicLsAbsADonneLieuA";
    default: return "FicLsAbsAbsHeureP";
  }
}

// A status outside 1 to 4 has no picture, and the painter then leaves the cell empty.
const char* flaImageStatut(std::uint8_t statut) {
  switch (statut) {
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    case 4: return "AbsClasse";
    default: return nullptr;
  }
}

// A null answer also tells the header painter to centre the caption alone, without reserving room
// for a picture.
const char* flaImageHeures(std::uint8_t colonne) {
  switch (colonne) {
    case CLA_HeuresAdmistratives: return "AbsProfMotifAdministratif";
    case CLA_HeuresAccompagnateur:
    case CLA_HeuresAdminEtAccomp: return "AbsProfAccompagnement";
    case CLA_HeuresPersonnelles: return "AbsProfMotifPersonnel";
    case CLA_HeuresClasses: return "AbsClasse";
    default: return nullptr;
  }
}

}  // namespace

// ---- The view

TVueListeAbsences::TVueListeAbsences(TFicheListeAbsences& fiche, QWidget* parent) : QWidget(parent), Fiche(fiche) {
  setAutoFillBackground(true);
}

// Painting and hit testing both rely on this geometry, so a column's place is defined here alone.
// The left edge is the sum of the widths before it: after a name column (92) and a dates column
// (175), column 2 starts at x = 267. A column past the end gets a width of 0.
QRect TVueListeAbsences::RectangleCellule(int ligne, int colonne) const {
  int x = 0;
  const auto& colonnes = Fiche.Colonnes();
  for (int k = 0; k < colonne && k < static_cast<int>(colonnes.size()); ++k)
    x += TFicheListeAbsences::LargeurColonne(colonnes[static_cast<std::size_t>(k)]);
  // Only the row just after the last visible one takes the height of the totals; its top is still
  // a multiple of HauteurLigne, as the rows above it all have that height.
  const int largeur = colonne < static_cast<int>(colonnes.size())
                          ? TFicheListeAbsences::LargeurColonne(colonnes[static_cast<std::size_t>(colonne)])
                          : 0;
  return {x, ligne * HauteurLigne, largeur, ligne == static_cast<int>(Fiche.Infos().NombreLignesVisibles()) + 1
                                                ? HauteurTotaux
                                                : HauteurLigne};
}

QSize TVueListeAbsences::sizeHint() const {
  int largeur = 0;
  for (const std::uint8_t c : Fiche.Colonnes()) largeur += TFicheListeAbsences::LargeurColonne(c);
  // The added 1 is the header row. This sum has to agree with RectangleCellule, since
  // RafraichirListe gives the view exactly this size and anything lower would be cut off.
  return {largeur, (static_cast<int>(Fiche.Infos().NombreLignesVisibles()) + 1) * HauteurLigne + HauteurTotaux};
}

void TVueListeAbsences::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  p.fillRect(rect(), Qt::white);
  const auto& colonnes = Fiche.Colonnes();
  const int n = static_cast<int>(colonnes.size());
  TInfosAffichageListeAbsences& infos = Fiche.Infos();
  QFont normale = font(), grasse = font();
  grasse.setBold(true);
  // Headers: bold, centred; an hours column's picture after its text.
  p.setFont(grasse);
  for (int k = 0; k < n; ++k) {
    const QRect r = RectangleCellule(0, k);
    p.fillRect(r, VersQColor(jeu.Legere));
    p.setPen(Qt::gray);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    const char* image = flaImageHeures(colonnes[static_cast<std::size_t>(k)]);
    if (image == nullptr) {
      p.drawText(r, Qt::AlignCenter, flaCle(flaEntete(colonnes[static_cast<std::size_t>(k)])));
    } else {
      // The cumulated column: the accompanying picture, "+", the administrative one.
      const bool cumul = colonnes[static_cast<std::size_t>(k)] == CLA_HeuresAdminEtAccomp;
      // Room kept at the right of the caption: 20 pixels for one picture, 44 for two and the sign
      // between them. In a cell whose right edge is 100, a lone picture starts at 82; the
      // cumulated column starts its first at 58 and its second at 82.
      const int droite = cumul ? 44 : 20;
      p.drawText(r.adjusted(2, 0, -droite, 0), Qt::AlignVCenter | Qt::AlignRight, flaCle(flaEntete(colonnes[static_cast<std::size_t>(k)])));
      const QImage i = ChargerImageRessource(TClasseGraphique::Png, image);
      p.drawImage(QPoint(r.right() - droite + 2, r.top() + (r.height() - i.height()) / 2), i);
      if (cumul) {
        p.drawText(QRect(r.right() - droite + 2 + i.width(), r.top(), 10, r.height()), Qt::AlignCenter, QStringLiteral("+"));
        const QImage a = ChargerImageRessource(TClasseGraphique::Png, "AbsProfMotifAdministratif");
        p.drawImage(QPoint(r.right() - 18, r.top() + (r.height() - a.height()) / 2), a);
      }
    }
  }
  const std::uint32_t visibles = infos.NombreLignesVisibles();
  for (std::uint32_t rang = 1; rang <= visibles; ++rang) {
    TypeAffichageListeAbsence l;
    // A rank that can't be read leaves its row blank without shifting the following ones, since
    // each row's place comes from its rank.
    if (!infos.LireLigne(rang, l)) continue;
    // Level 0 is a head row, drawn bold on a tinted ground; the rows below it use the normal font
    // on white.
    const bool tete = l.Niveau == 0;
    p.setFont(tete ? grasse : normale);
    for (int k = 0; k < n; ++k) {
      const std::uint8_t c = colonnes[static_cast<std::size_t>(k)];
      const QRect r = RectangleCellule(static_cast<int>(rang), k);
      p.fillRect(r, tete ? VersQColor(jeu.Claire) : Qt::white);
      p.setPen(QColor(220, 220, 220));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      const QRect t = r.adjusted(3, 0, -3, 0);
      switch (c) {
        case CLA_NomRessource:
          p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(TexteNomListeAbsence(l)));
          break;
        case CLA_Dates:
          p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(TexteDatesListeAbsence(infos.Base(), l)));
          break;
        case CLA_Motif: {
          // The reason's colour is a square inset by 2 pixels, and the text moves right by its
          // side plus 2: a cell 20 high gives a square of 16 and a shift of 18.
          const int cote = r.height() - 4;
          const TColor couleur = static_cast<TColor>(l.CouleurMotif);
          p.fillRect(QRect(r.left() + 2, r.top() + 2, cote, cote), VersQColor(couleur));
          p.drawText(t.adjusted(cote + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(l.LibelleMotif));
          break;
        }
        case CLA_Statut:
          if (const char* image = flaImageStatut(l.Statut)) {
            const QImage i = ChargerImageRessource(TClasseGraphique::Png, image);
            p.drawImage(QPoint(r.left() + (r.width() - i.width()) / 2, r.top() + (r.height() - i.height()) / 2), i);
          }
          break;
        case CLA_HeuresRemplacees:
          p.drawText(t, Qt::AlignVCenter | Qt::AlignRight,
                     QString::fromStdString(TexteHeuresRemplaceesListeAbsence(infos.Base(), l)));
          break;
        case CLA_Remplacant:
          // A head row shows here whether it can be unfolded or folded. A lower row writes out its
          // outcome when it has exactly one substitute, shows "+++" for several, and stays empty
          // for none.
          if (tete && EstDeployableListeAbsence(l))
            p.drawText(r, Qt::AlignCenter, l.Deploye ? QStringLiteral("-") : QStringLiteral("+"));
          else if (!tete && NombreSubstitutsListeAbsence(l) == 1)
            p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(TexteIssuesListeAbsence(l)));
          else if (!tete && NombreSubstitutsListeAbsence(l) > 1)
            p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("+++"));
          break;
        default:
          p.drawText(t, Qt::AlignVCenter | Qt::AlignRight,
                     QString::fromStdString(
                         TexteHeuresListeAbsence(infos.Base(), l, StatutsDeColonneListeAbsences(c))));
      }
    }
  }
  // The totals row: bold, white on the totals colour; its first cell spread over the columns
  // before the hours.
  const int ligneTotaux = static_cast<int>(visibles) + 1;
  p.setFont(grasse);
  // Counts the leading columns up to the status. This relies on the column values being ordered
  // with the hours after CLA_Statut, and on the displayed columns following that order; otherwise
  // the label would cover an hours column.
  int premieres = 0;
  while (premieres < n && colonnes[static_cast<std::size_t>(premieres)] <= CLA_Statut) ++premieres;
  // The max keeps the index from becoming -1 when no column precedes the hours.
  const QRect debut = RectangleCellule(ligneTotaux, 0).united(RectangleCellule(ligneTotaux, std::max(premieres - 1, 0)));
  p.fillRect(QRect(0, debut.top(), width(), HauteurTotaux), VersQColor(jeu.Foncee));
  p.setPen(Qt::white);
  // The label carries the total over all statuses, whatever hours columns are displayed.
  p.drawText(debut.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
             flaCle("FicLsAbsTotaux") + " " +
                 QString::fromStdString(TexteTotalHeuresListeAbsences(infos, TousStatutsAbsence)));
  // Each hours column sums only the statuses it stands for, as in the rows above. Replaced hours
  // have their own total, and the replacement column has none.
  for (int k = premieres; k < n; ++k) {
    const std::uint8_t c = colonnes[static_cast<std::size_t>(k)];
    const QRect r = RectangleCellule(ligneTotaux, k).adjusted(3, 0, -3, 0);
    if (c == CLA_HeuresRemplacees)
      p.drawText(r, Qt::AlignVCenter | Qt::AlignRight,
                 QString::fromStdString(TexteTotalRemplacementListeAbsences(infos)));
    else if (c != CLA_Remplacant)
      p.drawText(r, Qt::AlignVCenter | Qt::AlignRight,
                 QString::fromStdString(TexteTotalHeuresListeAbsences(infos, StatutsDeColonneListeAbsences(c))));
  }
}

// Finds the column from x and the row by dividing y by the row height. The row isn't checked
// against the list: it may be the header, the totals or beyond, so callers test it. To the right
// of the last column the answer is false and both outputs stay untouched.
bool TVueListeAbsences::CelluleEn(const QPoint& point, int& ligne, int& colonne) const {
  const auto& colonnes = Fiche.Colonnes();
  for (int k = 0; k < static_cast<int>(colonnes.size()); ++k) {
    const QRect entete = RectangleCellule(0, k);
    if (point.x() < entete.left() || point.x() > entete.right()) continue;
    ligne = point.y() / HauteurLigne;
    colonne = k;
    return true;
  }
  return false;
}

// Row 0 gives the column's own hint. The totals row and anything under it give an empty text,
// which event turns into hiding the hint.
QString TVueListeAbsences::Bulle(int ligne, int colonne) const {
  const auto& colonnes = Fiche.Colonnes();
  if (colonne < 0 || colonne >= static_cast<int>(colonnes.size())) return {};
  const std::uint8_t c = colonnes[static_cast<std::size_t>(colonne)];
  if (ligne == 0) return QString::fromStdString(BulleEnteteListeAbsences(c));
  if (ligne < 0 || ligne > static_cast<int>(Fiche.Infos().NombreLignesVisibles())) return {};
  return QString::fromStdString(BulleListeAbsences(Fiche.Infos(), static_cast<std::uint32_t>(ligne), c));
}

bool TVueListeAbsences::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  auto* aide = static_cast<QHelpEvent*>(e);
  int ligne = 0, colonne = 0;
  const QString texte = CelluleEn(aide->pos(), ligne, colonne) ? Bulle(ligne, colonne) : QString();
  if (texte.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(aide->globalPos(), texte, this);
  // The event counts as handled even without a text, so it isn't passed on to the parent for a
  // hint of its own.
  return true;
}

void TVueListeAbsences::mouseMoveEvent(QMouseEvent* e) {
  // With the detail dialog in use, the hand over a replacement cell that opens it.
  int ligne = 0, colonne = 0;
  bool main = false;
  // CelluleEn must come before the column lookup, because it is what makes colonne a valid index;
  // the short-circuit keeps the lookup from running when the pointer is outside the columns.
  if (!(Fiche.FicheCoursSurSelection && Fiche.FicheCoursSurSelection()) &&
      CelluleEn(e->position().toPoint(), ligne, colonne) && ligne > 0 &&
      Fiche.Colonnes()[static_cast<std::size_t>(colonne)] == CLA_Remplacant) {
    TypeAffichageListeAbsence l;
    // The totals row also passes the test on ligne, so the hand depends on LireLigne's answer as
    // well as on there being a substitute.
    main = Fiche.Infos().LireLigne(static_cast<std::uint32_t>(ligne), l) && l.Substituts.Nombre() > 0;
  }
  setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Sends on the column's kind, not its position, because the set of columns changes with the mode
// and the cumulation. The header sorts, a visible row is clicked, and the totals row does nothing.
void TVueListeAbsences::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  const auto& colonnes = Fiche.Colonnes();
  for (int k = 0; k < static_cast<int>(colonnes.size()); ++k) {
    const QRect entete = RectangleCellule(0, k);
    if (pt.x() < entete.left() || pt.x() > entete.right()) continue;
    const int ligne = pt.y() / HauteurLigne;
    if (ligne == 0)
      Fiche.Trier(colonnes[static_cast<std::size_t>(k)]);
    else if (ligne <= static_cast<int>(Fiche.Infos().NombreLignesVisibles()))
      Fiche.Cliquer(static_cast<std::uint32_t>(ligne), colonnes[static_cast<std::size_t>(k)]);
    return;
  }
}

// ---- The window

TFicheListeAbsences::TFicheListeAbsences(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), InfosListe(std::make_unique<TInfosAffichageListeAbsences>(base)) {
  // A long computation runs under the kit's waiting window (directly without the program's).
  InfosListe->ExecuterAvecPatience = [](const char* cle, const std::function<void()>& calcul) {
    ExecuterAvecPatienceDonnee(QString::fromStdString(TraduireOuCle(cle)), calcul);
  };
  // Mode 1 stands for classes and their parts, mode 0 for every other resource. The question is
  // put again at each Entrer, so one window can serve both.
  ModeCourant = []() -> std::uint8_t {
    const std::uint8_t genre = GenreRessourceDAffichage(GenreAffichageCourant());
    return genre == GA_AbsClasse || genre == GA_AbsPartie ? 1 : 0;
  };
  SelectionCourante = []() {
    std::set<TInfosAffichageListeAbsences::TRessource> r;
    const std::uint8_t affichage = GenreAffichageCourant();
    const std::uint8_t genre = GenreRessourceDAffichage(affichage);
    TypeTableauIndices elements;
    // Without a readable selection the set stays empty. Elements are numbered from 1, hence the
    // inclusive bound, and the set merges duplicates.
    if (RessourcesSelectionnees(affichage, elements))
      for (std::uint32_t i = 1; i <= elements.Nombre(); ++i) r.insert({genre, elements.Element(i)});
    return r;
  };
  const IApplicationKit* app = EtatAffichages().Application;
  // In consultation access the reasons are not shown without the authorisation to see them.
  const bool consultation = app != nullptr && app->ModeConsultation();
  // In consultation a base with a context is needed to read the right; without one the reasons
  // stay hidden.
  const bool voirMotifs = !consultation || (base != nullptr && base->Contexte() != nullptr &&
                                            DroitsConsultationSession(*base->Contexte(), base->GetNumero()).MotifAbsence);
  AvecColonnesStatut = AvecColonnesStatutListeAbsences(consultation, voirMotifs, CodePaysProgramme);
  Impression = std::make_unique<TListeAbsencesPourImpression>(*InfosListe);
  // Asked again at each click or move rather than kept, so a change of the option takes effect
  // without reopening the window.
  FicheCoursSurSelection = []() { return FicheCoursSurListeAbsenceProgramme(); };
  MontrerDetail = [](QDialog& d) { d.exec(); };
  MontrerFicheCours = [base](std::uint32_t cours, std::int32_t semaine) { MontrerFicheCoursListe(base, cours, semaine); };
  Panneau = new QWidget(this);
  LabelTitre = new QLabel(Panneau);
  QFont grasse = LabelTitre->font();
  grasse.setBold(true);
  LabelTitre->setFont(grasse);
  ChoixDates = new TFrameChoixDates(Panneau);
  // A span picked by the user goes to the model and to the memory of the current mode, each mode
  // having its own slot. The selected rank is dropped before the recomputation, since the same
  // rank may then hold another row.
  ChoixDates->SurChangement = [this](QObject*, double debut, double fin) {
    InfosListe->SetPeriode(debut, fin);
    if (TMemoireListesAbsences* m = MemoireListesAbsences(Base)) m->Periodes[InfosListe->Mode & 1] = {debut, fin};
    RangSelectionne = 0;
    Actualiser(0);
  };
  Vue = new TVueListeAbsences(*this, Panneau);
  // Without tracking, Qt reports moves only while a button is pressed, and the hand cursor would
  // not follow the pointer.
  Vue->setMouseTracking(true);
  auto* bouton = new TZokSpeedButton(Panneau);
  bouton->SetCaption(QStringLiteral("..."));
  bouton->setToolTip(flaRs(RS_FlaHintConfiguration));
  bouton->resize(22, 20);
  bouton->OnClick = [this] { ConfigurerColonnes(); };
  bouton->hide();
  BoutonConfiguration = bouton;
  // Gives the view a set of columns before the first Entrer, since its size and painting read
  // them.
  ColonnesAfficheesListe = ColonnesAffichees(AvecColonnesStatut, 0, false);
  // Created here but not yet listening: Entrer subscribes it and Sortir ends that, so a window not
  // entered isn't refreshed by timetable changes.
  Abonnement = std::make_unique<TAbonneListeQuotidienne>(this, [this](bool tout) { ActualiserDepuisEmploiDuTemps(tout); });
  MontrerPeriode();
}

TFicheListeAbsences::~TFicheListeAbsences() { Abonnement->Desabonner(); }

void TFicheListeAbsences::MontrerPeriode() {
  // The chooser may replace an unset span or cut one that goes past its bounds. The span it
  // returns is written back to the model, otherwise the list would be computed on dates other than
  // those shown.
  const TPeriodeDates periode = PreparerChoixDatesListe(*ChoixDates, Base, InfosListe->DateDebut, InfosListe->DateFin);
  InfosListe->SetPeriode(periode.Debut, periode.Fin);
  constexpr int hauteurTitre = 20;
  LabelTitre->setGeometry(4, 0, std::max(ChoixDates->width(), 300), hauteurTitre);
  // Placed after the preparation, which puts the chooser at the origin and fixes its size. With a
  // chooser 300 wide and 40 high, the button goes to x = 306 and the list starts at y = 64.
  ChoixDates->move(0, hauteurTitre);
  BoutonConfiguration->move(ChoixDates->x() + ChoixDates->width() + 6, ChoixDates->y());
  Vue->move(0, ChoixDates->y() + ChoixDates->height() + 4);
}

// A course change recomputes the selected row alone and does nothing when no row is selected (rank
// 0). Only a request for the whole list goes through Actualiser, with its new reading of the
// selection and its long computation.
void TFicheListeAbsences::ActualiserDepuisEmploiDuTemps(bool tout) {
  if (tout || RangSelectionne == 0) {
    if (tout) Actualiser(0);
    return;
  }
  InfosListe->ActualiserLigneCours(RangSelectionne);
  RafraichirListe();
}

// Fixed widths in pixels, to which the header and the cells must both fit. The cumulated column is
// wider than the other hours columns because its header holds two pictures.
int TFicheListeAbsences::LargeurColonne(std::uint8_t colonne) {
  switch (colonne) {
    case CLA_NomRessource:
    case CLA_Remplacant: return 92;
    case CLA_Dates: return 175;
    case CLA_Motif: return 135;
    case CLA_Statut: return 30;
    case CLA_HeuresAdminEtAccomp: return 75;
    default: return 48;
  }
}

void TFicheListeAbsences::Entrer() {
  // The mode comes first: the remembered span, the cumulation and the button's visibility below
  // all depend on it.
  InfosListe->SetMode(ModeCourant ? ModeCourant() : 0);
  RangSelectionne = 0;
  // The span and the teachers' cumulation last chosen in a list of absences of this base.
  if (TMemoireListesAbsences* m = MemoireListesAbsences(Base)) {
    m->Ouverte = true;
    const auto& [debut, fin] = m->Periodes[InfosListe->Mode & 1];
    // A start of 0 means that no span is remembered for this mode; the model then keeps the one it
    // has.
    if (debut > 0) {
      InfosListe->SetPeriode(debut, fin);
      MontrerPeriode();
    }
    // Cumulation belongs to mode 0 alone. In mode 1 it is switched off in the model while the
    // remembered choice stays as it was.
    InfosListe->SetCumuler(InfosListe->Mode == 0 && m->Cumuler);
  }
  BoutonConfiguration->setVisible(InfosListe->Mode == 0 && AvecColonnesStatut);
  Abonnement->Abonner(Base);
  Actualiser(0);
}

void TFicheListeAbsences::Sortir() {
  if (TMemoireListesAbsences* m = MemoireListesAbsences(Base)) {
    m->Periodes[InfosListe->Mode & 1] = {InfosListe->DateDebut, InfosListe->DateFin};
    // Saved in mode 0 only, as the false that Entrer forces in mode 1 would otherwise erase the
    // user's choice.
    if (InfosListe->Mode == 0) m->Cumuler = InfosListe->Cumuler;
    m->Ouverte = false;
  }
  // Course 0 asks for the card to be hidden, so that it doesn't stay on screen for a list that has
  // been left.
  if (FicheCoursSurSelection && FicheCoursSurSelection() && MontrerFicheCours) MontrerFicheCours(0, 0);
  Abonnement->Desabonner();
}

void TFicheListeAbsences::ConfigurerColonnes() {
  // The same condition as the button's visibility in Entrer, checked again for a call made by
  // another way.
  if (InfosListe->Mode != 0 || !AvecColonnesStatut) return;
  TypeTableauCheckBox cases{};
  cases[0] = {flaRs(RS_FlaCumuler), {}, InfosListe->Cumuler};
  const int reponse = AfficherMessageNCheckBox(flaRs(RS_FlaChoixColonnes), {}, cases, 1, true, MDBOk | MDBCancel, 2);
  if (reponse != mrOk && reponse != mrYes) return;
  InfosListe->SetCumuler(cases[0].Coche);
  if (TMemoireListesAbsences* m = MemoireListesAbsences(Base)) m->Cumuler = cases[0].Coche;
  // Cumulation changes which columns are shown, so the columns are derived again without
  // recomputing the absences.
  RafraichirListe();
}

void TFicheListeAbsences::Actualiser(std::uint8_t) {
  const std::set<TInfosAffichageListeAbsences::TRessource> selection =
      SelectionCourante ? SelectionCourante() : std::set<TInfosAffichageListeAbsences::TRessource>{};
  // The second argument is true in mode 1, and the title is built with the same value so that it
  // announces what the rows contain.
  InfosListe->Calculer(selection, InfosListe->Mode == 1);
  // Classes are listed with their parts: "et ses parties", "classes et leurs parties".
  QString titre;
  Titre(QString::fromStdString(LibelleTitreListeAbsences(Base, selection, InfosListe->Mode == 1)),
        static_cast<int>(selection.size()), QString::fromStdString(MotTitreListeAbsences(InfosListe->Mode, false)), titre);
  LabelTitre->setText(titre);
  RafraichirListe();
}

// To be called after any change of rows, mode or cumulation. The columns are renewed first because
// sizeHint reads them; the explicit update is needed since a resize to the same size repaints
// nothing.
void TFicheListeAbsences::RafraichirListe() {
  ColonnesAfficheesListe = ColonnesAffichees(AvecColonnesStatut, InfosListe->Mode, InfosListe->Cumuler);
  Vue->resize(Vue->sizeHint());
  Vue->update();
}

QWidget* TFicheListeAbsences::ControlePrincipal() { return Panneau; }

void TFicheListeAbsences::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // The width the list needs; the height stays the host's, which the list beside takes too.
  taille.setWidth(std::max(Vue->sizeHint().width(), ChoixDates->width()));
}

void TFicheListeAbsences::DatesModifiees() {
  const TPlacesAnnuelles places(Base);
  // Widens the span to the whole 52 weeks. MontrerPeriode reads it from the model and cuts it to
  // the chooser's bounds, so it has to be set before that call.
  InfosListe->SetPeriode(places.DateDePlaceAnnuelle(0),
                         places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1));
  RangSelectionne = 0;
  MontrerPeriode();
  Actualiser(0);
}

// A click has up to three effects. On a replacement cell with substitutes, while the card isn't in
// use, it opens the detail dialog and stops there, without folding the row. Otherwise it updates
// the card if that is in use, then folds or unfolds the row where possible.
void TFicheListeAbsences::Cliquer(std::uint32_t rang, std::uint8_t colonne) {
  // Set before the dialog opens, so that a course change heard while it is open refreshes this
  // row.
  RangSelectionne = rang;
  TypeAffichageListeAbsence l;
  if (colonne == CLA_Remplacant && !(FicheCoursSurSelection && FicheCoursSurSelection()) &&
      InfosListe->LireLigne(rang, l) && l.Substituts.Nombre() > 0) {
    const std::unique_ptr<QDialog> dialogue =
        CreerDialogueDetailRemplacement(Base, rang, l.Semaine, l.Substituts.VersTableauDynamique());
    if (MontrerDetail) MontrerDetail(*dialogue);
    return;
  }
  // With the course card on selection, a course row shows its course on its week; another row
  // hides the card.
  if (FicheCoursSurSelection && FicheCoursSurSelection() && MontrerFicheCours) {
    const bool cours = InfosListe->LireLigne(rang, l) && l.Niveau == 1;
    MontrerFicheCours(cours ? l.Cours : 0, cours ? l.Semaine : 0);
  }
  // Folding changes the number of visible rows, and so the view's height; the refresh is skipped
  // when nothing was toggled.
  if (InfosListe->BasculerDeploiement(rang)) RafraichirListe();
}

void TFicheListeAbsences::Trier(std::uint8_t colonne) {
  const std::uint8_t effective = ColonneTriEffective(colonne, ColonneTriPrecedente);
  // The effective column is remembered, not the clicked one, so the next click is judged against
  // the order the list really has.
  ColonneTriPrecedente = effective;
  InfosListe->SetColonneTri(effective);
  RafraichirListe();
}

void EnregistrerFicheListeAbsences(std::function<TNetBase*()> base) {
  // The base is asked for when a window is created, not at registration, so each window gets the
  // base open at that moment. Without one the creation throws rather than giving a window with no
  // data.
  EnregistrerClasseFiche(flaClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des absences sans base ouverte");
    return new TFicheListeAbsences(b);
  });
  SourceAffichagesAbsences() = [] {
    TAffichagesAbsencesImp a;
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    // Looks at the current display at each request. With no work groups, no display or one of
    // another kind, the cast gives null and Liste is left as it was initialised.
    if (auto* f = dynamic_cast<TFicheListeAbsences*>(groupes != nullptr ? groupes->FicheAffichageCourante() : nullptr))
      a.Liste = &f->ModeleImpression();
    return a;
  };
}

// Undoes both registrations, so that neither the window's creation nor the printing source can be
// reached through them afterwards.
void RetirerFicheListeAbsences() {
  RetirerClasseFiche(flaClasse);
  SourceAffichagesAbsences() = nullptr;
}

}  // namespace brevanor
