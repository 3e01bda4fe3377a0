/*
 * Draws and drives a strip of weeks cut into clickable periods, for one calendar or for a
 * container holding two. A calendar turns its cutting and number of weeks into a list of period
 * starts, which the strip reads when it paints, hovers or is clicked. Day, week and label setters
 * end in a layout pass that also recounts the pixel width of a week, used by the strip and the
 * month names alike. The container relays the calendars' callbacks with the calendar's number
 * added and keeps their selection mode and colours in step. Calendar numbers count from 1, and
 * only the shown calendars answer to most of the indexed calls.
 */
#include "ui/kit/controls/ChoixPeriodes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/objects/Traduction.h"
#include "platform/Dates.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ChoixPeriodesAnnee{"ChoixPeriodes_RS_Annee", "Année"};

using periodes::TDomaine;

int periodesPoints(const QFont& f) {
  // 72 points make 96 pixels, and the 48 rounds to the nearest point: 11 pixels give 840 / 96 = 8.
  // A font with neither size set counts as 8 points.
  if (f.pixelSize() > 0) return (f.pixelSize() * 72 + 48) / 96;
  return f.pointSize() > 0 ? f.pointSize() : 8;
}

void periodesTaille(QFont& f, int points) { f.setPixelSize(PointsEnPixels(points)); }

QString periodesTexte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Centred text is fitted to the rectangle, other text is drawn at the painter's size. The
// background mode is restored at the end but the fitted font stays in the painter, so a caller
// drawing several texts must set its font again before each one.
void DessinerTexteAjuste(QPainter& p, TRect r, const QString& texte, int plusGrand, int plusPetit, int format) {
  const Qt::BGMode mode = p.backgroundMode();
  p.setBackgroundMode(Qt::TransparentMode);
  bool centre = (format & DT_CENTER) != 0;
  if (centre) {
    QFont f = p.font();
    int taille = periodesPoints(f);
    auto tient = [&] {
      const QFontMetrics m(f);
      return m.horizontalAdvance(texte) + 4 < r.Largeur() && m.height() + 4 < r.Hauteur();
    };
    while (taille < plusGrand && tient()) periodesTaille(f, ++taille);
    while (taille > plusPetit && !tient()) periodesTaille(f, --taille);
    p.setFont(f);
    // Text too wide at its final size is aligned left, so that its beginning stays readable. In a
    // width of 40, a text of 37 stays centred (41 < 41 is false) and one of 38 moves to the left
    // with an inset of 3.
    if (r.Largeur() + 1 < QFontMetrics(f).horizontalAdvance(texte) + 4) {
      r.Left += 3;
      r.Right -= 3;
      centre = false;
    }
  }
  int drapeaux = (centre ? Qt::AlignHCenter : Qt::AlignLeft) | ((format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop);
  if (format & DT_WORDBREAK) drapeaux |= Qt::TextWordWrap;
  p.drawText(VersQRect(r), drapeaux, texte);
  p.setBackgroundMode(mode);
}

// ---- the strip ----

TCustomPanelPeriode::TCustomPanelPeriode(TBVChoixPeriode* calendrier) : QWidget(calendrier), Calendrier(calendrier) {
  setFont(PoliceKit("Arial", 7));
  setMouseTracking(true);
}

// The strip trims itself to its whole weeks. The inner resize can bring a second resize event,
// which recounts and stops once there is no reduction left.
void TCustomPanelPeriode::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const auto l = periodes::LargeurBande(width(), Calendrier->FNombreSemaines);
  LargeurSemaine = l.LargeurSemaine;
  if (l.Reduction > 0) resize(width() - l.Reduction, height());
  update();
}

void TCustomPanelPeriode::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(rect(), VersQColor(Calendrier->Color));
  const int N = Calendrier->FNombreSemaines;
  const auto& debuts = Calendrier->Debuts;
  const TJeuxCouleurs& jeu = Calendrier->FJeu;
  p.save();
  for (std::size_t i = 0; i < debuts.size(); ++i) {
    const TDomaine d = periodes::DomainePeriode(debuts, i, N);
    const int s = debuts[i];
    // A period ends one week before the next start, the last one at N: starts 1, 5 and 9 with 12
    // weeks give 1-4, 5-8 and 9-12. The max below keeps the box at least one week wide if a start
    // lies beyond its end.
    const int e = i + 1 < debuts.size() ? debuts[i + 1] - 1 : N;
    const auto b = periodes::BoitePeriode(s, std::max(s, e), LargeurSemaine, i + 1 == debuts.size());
    const TRect boite{b.Gauche, 0, b.Droite, height()};
    const TColor c = Calendrier->CouleurPeriode(i);
    const auto etat = periodes::EtatPeriode(Calendrier->FDomaineSelectionne, d, N);
    TColor fond = c, trait = c;
    QFont police = font();
    police.setBold(etat == periodes::TEtatPeriode::Choisie);
    if (etat == periodes::TEtatPeriode::Grisee) {
      fond = Calendrier->FCouleurSelection;
      trait = jeu.Legere;
    }
    if (boite.Vide() || !rect().intersects(VersQRect(boite))) continue;
    // A one-pixel outline falls one pixel beyond the rectangle's width and height, hence the - 1
    // to keep it inside the box.
    const QRect contour(boite.Left, boite.Top, boite.Largeur() - 1, boite.Hauteur() - 1);
    p.setPen(VersQColor(trait));
    p.setBrush(VersQColor(fond));
    p.drawRoundedRect(contour, 3, 3);
    if (etat == periodes::TEtatPeriode::Grisee) {
      // The same outline is drawn a second time in a darker colour, clipped to the two bottom rows
      // and the rightmost column, which gives the greyed period a shaded edge.
      QRegion bords(boite.Left, boite.Bottom - 2, boite.Largeur(), 2);
      bords += QRegion(boite.Right - 1, boite.Top, 1, boite.Hauteur());
      p.save();
      p.setClipRegion(bords);
      p.setPen(VersQColor(jeu.Foncee));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(contour, 3, 3);
      p.restore();
    }
    if (periodes::Inclus(d, Calendrier->FDomaineMarque)) {
      p.save();
      p.setClipRect(VersQRect(boite));
      p.setPen(VersQColor(0));
      HachurerRectangle(p, boite, 4, 0, 0);
      p.restore();
    }
    // Taken from the fill actually used, so the text stays readable on the selection colour as
    // well as on the period's own.
    p.setPen(VersQColor(CouleurTexteContrastee(CouleurRVB(fond))));
    p.setFont(police);
    DessinerTexteAjuste(p, boite, Calendrier->NomPeriode(i), 20, 8, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  p.restore();
}

// A press anywhere on the strip selects the whole period holding the week under the pointer. The
// handler receives the domain by reference before it is stored, so what it writes there becomes
// the selection. Storing it after the call also lets the container first clear the other calendar.
void TCustomPanelPeriode::mousePressEvent(QMouseEvent* e) {
  const int N = Calendrier->FNombreSemaines;
  const int w = periodes::SemaineSousX(e->position().toPoint().x(), LargeurSemaine, N);
  const auto& debuts = Calendrier->Debuts;
  TDomaine travail = periodes::DomainePeriode(debuts, periodes::PeriodeDeSemaine(debuts, w), N);
  if (Calendrier->SurSelectionPeriode)
    ProtegerGestionnaire([&] { Calendrier->SurSelectionPeriode(Calendrier, travail); });
  Calendrier->FDomaineSelectionne = travail;
  Calendrier->SetModeSelection(true);
  Calendrier->update();
  update();
}

void TCustomPanelPeriode::mouseMoveEvent(QMouseEvent* e) {
  // An inactive application does not start a hover, but one already under way is still followed so
  // that it can end.
  if (SemaineSurvolee < 0 && QGuiApplication::applicationState() != Qt::ApplicationActive) return;
  const QPoint pt = e->position().toPoint();
  const int N = Calendrier->FNombreSemaines;
  Survoler(periodes::DansZoneSemaines(pt.x(), pt.y(), LargeurSemaine, N, height())
               ? periodes::SemaineSousX(pt.x(), LargeurSemaine, N)
               : -1);
}

// Leaving the strip leaves the weeks (Qt tells the strip instead of keeping the mouse).
void TCustomPanelPeriode::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  if (SemaineSurvolee >= 0) Survoler(-1);
}

// Notifies once per change of week, not of period: going from week 5 to 6 inside one period calls
// the handlers again with the same domain. A week of -1 means none; the move handler then gets an
// empty domain and the hint text is emptied.
void TCustomPanelPeriode::Survoler(int semaine) {
  if (semaine == SemaineSurvolee) return;
  SemaineSurvolee = semaine;
  const int N = Calendrier->FNombreSemaines;
  const auto& debuts = Calendrier->Debuts;
  const TDomaine d =
      semaine < 0 ? TDomaine{} : periodes::DomainePeriode(debuts, periodes::PeriodeDeSemaine(debuts, semaine), N);
  if (Calendrier->SurCelluleMouseMove) ProtegerGestionnaire([&] { Calendrier->SurCelluleMouseMove(Calendrier, d); });
  if (Calendrier->FCellHint && Calendrier->SurAccederInfoFantome) {
    QString texte;
    if (semaine >= 0) ProtegerGestionnaire([&] { texte = Calendrier->SurAccederInfoFantome(Calendrier, d); });
    if (texte != toolTip()) setToolTip(texte);
  }
}

// Forgetting the week makes the next move notify again, even over the same week.
void TCustomPanelPeriode::mouseReleaseEvent(QMouseEvent*) { SemaineSurvolee = -1; }

// ---- one calendar ----

TBVChoixPeriode::TBVChoixPeriode(QWidget* parent) : TAvecLienSkin<TZoKCustomPanel>(parent) {
  BevelOuter = bvNone;
  FLibelle = periodesTexte(TexteRessource(RS_ChoixPeriodesAnnee));
  FFontLibelle = PoliceKit("Arial", 8);
  FFontInfosMois = PoliceKit("Arial", 8);
  FJeu = JeuCouleursPredefini(0);
  FPremierJour = std::floor(platform::MaintenantDateHeure());
  // 363 days after the first day closes a span of 364 days, or 52 whole weeks.
  FDernierJour = FPremierJour + 363;
  FLibellePanneau = new TGraphicPanel(this);
  FLibellePanneau->BevelOuter = bvNone;
  FLibellePanneau->setFont(FFontLibelle);
  FLibellePanneau->OnClick = [this] { ClicLibelle(); };
  FMois = new TGraphicPanel(this);
  FMois->BevelOuter = bvNone;
  FMois->setFont(FFontInfosMois);
  FMois->OnPaint = [this](TGraphicPanel* p) { DessinerMois(p); };
  FMois->hide();
  FBande = new TCustomPanelPeriode(this);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    FJeu = d->SkinJeuxCouleurs();
    SetColor(FJeu.Light);
    update();
    FBande->update();
  };
  // Colours the label, the months and the strip, so it must come after the three are created.
  SetModeSelection(false);
  resize(400, 40);
}

void TBVChoixPeriode::AppliquerCouleur(TColor c) {
  SetColor(c);
  FLibellePanneau->SetColor(c);
  FMois->SetColor(c);
  // The strip keeps no colour of its own; it reads the calendar's when painting, so a repaint is
  // enough.
  FBande->update();
}

void TBVChoixPeriode::SetCouleurSelection(TColor c) {
  if (c == FCouleurSelection) return;
  FCouleurSelection = c;
  if (FModeSelection) AppliquerCouleur(c);
  // Needed outside selection mode too, since greyed periods are filled with the selection colour.
  FBande->update();
}

void TBVChoixPeriode::SetCouleurNonSelection(TColor c) {
  if (c == FCouleurNonSelection) return;
  FCouleurNonSelection = c;
  AppliquerCouleur(c);
}

void TBVChoixPeriode::SetLibelle(const QString& v) {
  if (v == FLibelle) return;
  FLibelle = v;
  // The mode does not change; the call rewrites the label panel's caption, which this method owns.
  SetModeSelection(FModeSelection);
  Disposer();
}

void TBVChoixPeriode::SetLargeurBordure(int v) {
  if (v == FLargeurBordure) return;
  FLargeurBordure = v;
  Disposer();
}

void TBVChoixPeriode::SetAlignementLibelle(TAlignementTexte a) { FLibellePanneau->SetAlignment(a); }

void TBVChoixPeriode::SetFontLibelle(const QFont& f) {
  FFontLibelle = f;
  FLibellePanneau->setFont(f);
  FBande->setFont(f);
  FBande->update();
}

void TBVChoixPeriode::SetFontInfosMois(const QFont& f) {
  FFontInfosMois = f;
  FMois->setFont(f);
  Disposer();
}

// Zero or less is ignored and a larger number is cut to DerniereSemaineAnnee. The first day stays,
// while the last day and the period starts are derived again from the new count.
void TBVChoixPeriode::SetNombreSemaines(int n) {
  if (n <= 0) return;
  n = std::min(n, DerniereSemaineAnnee);
  if (n == FNombreSemaines) return;
  FNombreSemaines = n;
  FDernierJour = periodes::DernierJourDe(FPremierJour, n);
  Debuts = periodes::DebutsPeriodes(FDecoupage, n);
  Disposer();
}

void TBVChoixPeriode::SetInfosMois(bool v) {
  if (v == FInfosMois) return;
  FInfosMois = v;
  FMois->setVisible(v);
  Disposer();
}

void TBVChoixPeriode::SetInfosMoisDessus(bool v) {
  if (v == FInfosMoisDessus) return;
  FInfosMoisDessus = v;
  Disposer();
}

void TBVChoixPeriode::SetLeftDomaine(int v) {
  if (v == FLeftDomaine) return;
  FLeftDomaine = v;
  SetModeSelection(FModeSelection);
  Disposer();
}

QString TBVChoixPeriode::PremierJour() const { return periodesTexte(periodes::TexteDateCourte(FPremierJour)); }
QString TBVChoixPeriode::DernierJour() const { return periodesTexte(periodes::TexteDateCourte(FDernierJour)); }

void TBVChoixPeriode::SetPremierJour(const QString& texte) {
  SetPremierJourDate(texte.isEmpty() ? std::floor(platform::MaintenantDateHeure())
                                     : periodes::LireDateCourte(texte.toStdString()));
}

void TBVChoixPeriode::SetDernierJour(const QString& texte) {
  SetDernierJourDate(texte.isEmpty() ? periodes::DernierJourDe(FPremierJour, FNombreSemaines)
                                     : periodes::LireDateCourte(texte.toStdString()));
}

// Moves the whole calendar: the number of weeks is kept and the last day follows. Any time of day
// is dropped before the comparison.
void TBVChoixPeriode::SetPremierJourDate(double jour) {
  jour = std::floor(jour);
  if (jour == FPremierJour) return;
  FPremierJour = jour;
  FDernierJour = periodes::DernierJourDe(jour, FNombreSemaines);
  ApresChangementJours();
}

// Here the first day is fixed and the number of weeks follows, so the first day must be set
// beforehand. A day for which SemainesEntre finds no valid count leaves everything as it was.
void TBVChoixPeriode::SetDernierJourDate(double jour) {
  jour = std::floor(jour);
  int n = 0;
  if (jour == FDernierJour || !periodes::SemainesEntre(FPremierJour, jour, n)) return;
  FDernierJour = jour;
  FNombreSemaines = n;
  Debuts = periodes::DebutsPeriodes(FDecoupage, n);
  ApresChangementJours();
}

void TBVChoixPeriode::ApresChangementJours() {
  Disposer();
  FMois->update();
}

void TBVChoixPeriode::SetDecoupage(const TDomaine& domaine) {
  if (domaine == FDecoupage) return;
  FDecoupage = domaine;
  Debuts = periodes::DebutsPeriodes(domaine, FNombreSemaines);
  Disposer();
}

bool TBVChoixPeriode::DecouperSelonDomaine(const TDomaine& domaine) {
  // The cut is made on a copy, because SetDecoupage compares with the stored cutting: changed in
  // place, it would look equal and the starts would not be derived again.
  TDomaine d = FDecoupage;
  const bool coupe = periodes::DecouperSelonDomaine(d, domaine, FNombreSemaines);
  SetDecoupage(d);
  return coupe;
}

void TBVChoixPeriode::DefinirSelection(const TDomaine& domaine) {
  // The whole year stands for no particular selection, so it turns selection mode off.
  if (domaine == periodes::Semaines(DerniereSemaineAnnee)) {
    FDomaineSelectionne = domaine;
    SetModeSelection(false);
  } else {
    FDomaineSelectionne = domaine;
    SetModeSelection(true);
  }
  FBande->update();
}

// Changes the domain and leaves the selection mode alone, unlike DefinirSelection.
void TBVChoixPeriode::SetDomaineSelectionne(const TDomaine& domaine) {
  if (domaine == FDomaineSelectionne) return;
  FDomaineSelectionne = domaine;
  FLibellePanneau->update();
  FMois->update();
  FBande->update();
}

void TBVChoixPeriode::SetDomaineMarque(const TDomaine& domaine) {
  if (domaine == FDomaineMarque) return;
  FDomaineMarque = domaine;
  FBande->update();
}

// Has no test for an unchanged mode, because setters call it with the present one to refresh the
// colours and the caption. The caption is empty when no width is reserved for the label.
void TBVChoixPeriode::SetModeSelection(bool actif) {
  FModeSelection = actif;
  AppliquerCouleur(actif ? FCouleurSelection : FCouleurNonSelection);
  FLibellePanneau->Caption = FLeftDomaine != 0 ? FLibelle : QString();
  FLibellePanneau->update();
}

TColor TBVChoixPeriode::CouleurPeriode(std::size_t i) const {
  const TDomaine d = periodes::DomainePeriode(Debuts, i, FNombreSemaines);
  // Periods are indexed from 0 but the default colours are asked for from 1. With a handler, white
  // remains if it assigns nothing.
  if (!SurAccederCouleurPeriode) return periodes::CouleurPeriodeDefaut(static_cast<int>(i) + 1);
  TColor c = 0xFFFFFF;
  auto* soi = const_cast<TBVChoixPeriode*>(this);
  ProtegerGestionnaire([&] { c = SurAccederCouleurPeriode(soi, d); });
  return c;
}

QString TBVChoixPeriode::NomPeriode(std::size_t i) const {
  const TDomaine d = periodes::DomainePeriode(Debuts, i, FNombreSemaines);
  if (!SurAccederNomPeriode) return periodesTexte(TMethodesDomaine::EnTexte(d, DerniereSemaineAnnee));
  QString nom;
  auto* soi = const_cast<TBVChoixPeriode*>(this);
  ProtegerGestionnaire([&] { nom = SurAccederNomPeriode(soi, d); });
  return nom;
}

void TBVChoixPeriode::ClicLibelle() {
  // A click counts only when the label has a width and a selection is active; it returns to the
  // whole year.
  if (FLeftDomaine == 0 || !FModeSelection) return;
  SetModeSelection(false);
  FDomaineSelectionne = periodes::Semaines(DerniereSemaineAnnee);
  // The handler gets the stored domain itself, so a change it makes is the selection shown by the
  // repaint below.
  if (SurSelectionPeriode) SurSelectionPeriode(this, FDomaineSelectionne);
  FBande->update();
}

// Places the label, the months and the strip from the present size and settings. When the
// calculation reports no placement, the previous geometry stays untouched.
void TBVChoixPeriode::Disposer() {
  const int hauteurMois = QFontMetrics(FFontInfosMois).height() + 3;
  const auto d = periodes::DispositionCalendrier(width(), height(), FLargeurBordure, FNombreSemaines, FLeftDomaine,
                                                 FInfosMois, FInfosMoisDessus, hauteurMois);
  if (!d.Placee) return;
  FLibellePanneau->setVisible(d.AvecLibelle);
  if (d.AvecLibelle) FLibellePanneau->setGeometry(d.Libelle.X, d.Libelle.Y, d.Libelle.Largeur, d.Libelle.Hauteur);
  FMois->setGeometry(d.Mois.X, d.Mois.Y, d.Mois.Largeur, d.Mois.Hauteur);
  FBande->setGeometry(d.Bande.X, d.Bande.Y, d.Bande.Largeur, d.Bande.Hauteur);
  // the strip's own resize keeps the whole weeks; a strip of an unchanged size recounts too
  const auto l = periodes::LargeurBande(FBande->width(), FNombreSemaines);
  FBande->LargeurSemaine = l.LargeurSemaine;
  if (l.Reduction > 0) FBande->resize(FBande->width() - l.Reduction, FBande->height());
  FBande->update();
  FMois->update();
}

void TBVChoixPeriode::resizeEvent(QResizeEvent* e) {
  TAvecLienSkin<TZoKCustomPanel>::resizeEvent(e);
  Disposer();
}

void TBVChoixPeriode::changeEvent(QEvent* e) {
  TAvecLienSkin<TZoKCustomPanel>::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    FLibellePanneau->setEnabled(isEnabled());
    FLibellePanneau->update();
    FMois->update();
    FBande->update();
  }
}

void TBVChoixPeriode::DessinerMois(TGraphicPanel* panneau) {
  if (!FInfosMois) return;
  QPainter p(panneau);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(panneau->font());
  const TRect zone{1, 1, panneau->width() - 1, panneau->height() - 1};
  // Uses the strip's own week width, so the month lines fall in step with the weeks; the strip has
  // to be counted before this paints.
  const auto bande = periodes::BandeMois(FPremierJour, FNombreSemaines, FBande->LargeurSemaine);
  const auto regional = platform::ParametresRegionaux();
  const QFontMetrics m(panneau->font());
  // One choice serves the whole row: the long name at index 8, the ninth month, is measured to
  // decide between long and short names.
  const bool courts = periodes::NomsMoisCourts(bande.K, m.horizontalAdvance(periodesTexte(regional->MoisLongs[8])));
  p.setClipRect(VersQRect(zone));
  p.setPen(VersQColor(0));
  p.setBrush(VersQColor(panneau->Color));
  // The lines stop at about three quarters of the zone: a panel 20 high has a zone of 18 from 1,
  // so they end at 1 + 13 + 1 = 15.
  const int basTrait = zone.Top + zone.Hauteur() * 3 / 4 + 1;
  for (int x : bande.Traits) Ligne(p, zone.Left + x, zone.Top + 1, zone.Left + x, basTrait);
  for (const auto& mois : bande.Mois) {
    const TRect r{zone.Left + mois.Gauche, zone.Top + 1, zone.Left + mois.Droite, zone.Bottom};
    if (r.Vide()) continue;
    // Filled after the lines are drawn, so it covers any part of them lying within the name's
    // rectangle.
    p.fillRect(VersQRect(r), VersQColor(panneau->Color));
    const auto& noms = courts ? regional->MoisCourts : regional->MoisLongs;
    DessinerTexte(p, r, periodesTexte(noms[static_cast<std::size_t>(mois.Mois - 1)]),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// ---- the container ----

TBVChoixPeriodes::TBVChoixPeriodes(QWidget* parent) : TAvecLienSkin<TBVCustomPanelArrondi>(parent) {
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->SetRayonCourbure(6);
  Arrondi->SetCoinsArrondis(Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit));
  Arrondi->SetBordure(true);
  BevelOuter = bvNone;
  FLibelle = periodesTexte(TexteRessource(RS_ChoixPeriodesAnnee));
  FLibellePanneau = new TGraphicPanel(this);
  FLibellePanneau->BevelOuter = bvNone;
  FLibellePanneau->setFont(PoliceKit("Arial", 8));
  FLibellePanneau->OnClick = [this] { ClicLibelle(); };
  // Both calendars exist from the start and stay hidden until the count asks for them. Their own
  // border and label are set to 0, since the container provides both.
  for (int i = 0; i < 2; ++i) {
    auto* c = new TBVChoixPeriode(this);
    Calendriers[i] = c;
    c->Index = i + 1;
    c->SetLargeurBordure(0);
    c->SetLeftDomaine(0);
    c->SetCellHint(true);
    c->hide();
    // Captured by value, so each callback keeps its own calendar's number after the loop has moved
    // on.
    const int a = i + 1;
    c->SurSelectionPeriode = [this, a](QWidget*, TDomaine& d) {
      // Only one calendar holds a selection at a time: the other shown one is emptied before the
      // container's handler runs.
      for (int j = 1; j <= FNombreCalendrier; ++j)
        if (j != a) Calendriers[j - 1]->SetDomaineSelectionne({});
      if (SurSelectionPeriode) SurSelectionPeriode(this, a, d);
      SetSelectionne(true);
    };
    // This callback takes the place of the calendar's default naming, so without a container
    // handler the name is empty; period colours likewise fall back to white.
    c->SurAccederNomPeriode = [this, a](QWidget* s, const TDomaine& d) {
      return SurAccederNomPeriode ? SurAccederNomPeriode(s, a, d) : QString();
    };
    c->SurAccederInfoFantome = [this, a](QWidget* s, const TDomaine& d) {
      return SurAccederInfoFantome ? SurAccederInfoFantome(s, a, d) : QString();
    };
    c->SurAccederCouleurPeriode = [this, a](QWidget* s, const TDomaine& d) {
      return SurAccederCouleurPeriode ? SurAccederCouleurPeriode(s, a, d) : TColor{0xFFFFFF};
    };
  }
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    const TJeuxCouleurs& jeu = d->SkinJeuxCouleurs();
    Arrondi->CouleurBordure.SetCouleur(true, jeu.Foncee);
    Arrondi->CouleurBordure.SetCouleur(false, jeu.Foncee);
    SetCouleurSelection(jeu.Light);
  };
  SetSelectionne(false);
  resize(400, 40);
}

// Returns null for a number outside the shown calendars, which the callers turn into no action or
// false.
TBVChoixPeriode* TBVChoixPeriodes::Montre(int index) const {
  return index >= 1 && index <= FNombreCalendrier ? Calendriers[index - 1] : nullptr;
}

void TBVChoixPeriodes::AppliquerCouleur(TColor c) {
  SetColor(c);
  FLibellePanneau->SetColor(c);
}

void TBVChoixPeriodes::SetNombreCalendrier(int n) {
  n = periodes::NombreCalendriersBorne(n);
  if (n == FNombreCalendrier) return;
  // The colour setters reach only the shown calendars, so one that appears later is given the
  // container's colours here.
  if (n > FNombreCalendrier)
    for (int i = 0; i < n; ++i) {
      Calendriers[i]->SetCouleurSelection(FCouleurSelection);
      Calendriers[i]->SetCouleurNonSelection(FCouleurNonSelection);
    }
  FNombreCalendrier = n;
  for (auto* c : Calendriers) c->hide();
  for (int i = 0; i < n; ++i) Calendriers[i]->show();
  for (auto* c : Calendriers) c->update();
  Disposer();
}

void TBVChoixPeriodes::SetLeftDomaine(int v) {
  if (v == FLeftDomaine) return;
  FLeftDomaine = v;
  SetSelectionne(FSelectionne);
  Disposer();
}

void TBVChoixPeriodes::SetLargeurBordurePeriodes(int v) {
  if (v == FLargeurBordure) return;
  FLargeurBordure = v;
  Disposer();
}

void TBVChoixPeriodes::SetLibelle(const QString& v) {
  if (v == FLibelle) return;
  FLibelle = v;
  SetSelectionne(FSelectionne);
  Disposer();
}

void TBVChoixPeriodes::SetFontLibelle(const QFont& f) {
  FLibellePanneau->setFont(f);
  for (int i = 1; i <= FNombreCalendrier; ++i) Calendriers[i - 1]->SetFontLibelle(f);
}

// Like SetModeSelection, runs even for an unchanged value, as the label setters rely on it to
// rewrite the caption.
void TBVChoixPeriodes::SetSelectionne(bool v) {
  FSelectionne = v;
  for (int i = 1; i <= FNombreCalendrier; ++i) Calendriers[i - 1]->SetModeSelection(v);
  AppliquerCouleur(v ? FCouleurSelection : FCouleurNonSelection);
  FLibellePanneau->Caption = FLeftDomaine != 0 ? FLibelle : QString();
  FLibellePanneau->update();
}

void TBVChoixPeriodes::SetCouleurSelection(TColor c) {
  if (c == FCouleurSelection) return;
  FCouleurSelection = c;
  if (FSelectionne) AppliquerCouleur(c);
  for (int i = 1; i <= FNombreCalendrier; ++i) {
    Calendriers[i - 1]->SetCouleurSelection(c);
    Calendriers[i - 1]->update();
  }
}

void TBVChoixPeriodes::SetCouleurNonSelection(TColor c) {
  if (c == FCouleurNonSelection) return;
  FCouleurNonSelection = c;
  FLibellePanneau->SetColor(c);
  SetColor(c);
  for (int i = 1; i <= FNombreCalendrier; ++i) Calendriers[i - 1]->SetCouleurNonSelection(c);
}

void TBVChoixPeriodes::SetNombreSemaines(int n) {
  // Hidden calendars are included, so one shown later covers the same weeks as the first.
  for (auto* c : Calendriers) c->SetNombreSemaines(n);
  Disposer();
}

void TBVChoixPeriodes::SetPremierJour(const QString& texte) {
  for (auto* c : Calendriers) c->SetPremierJour(texte);
  Disposer();
}

void TBVChoixPeriodes::SetDernierJour(const QString& texte) {
  for (auto* c : Calendriers) c->SetDernierJour(texte);
  Disposer();
}

void TBVChoixPeriodes::SetPremierJourDate(double jour) {
  for (auto* c : Calendriers) c->SetPremierJourDate(jour);
  Disposer();
}

void TBVChoixPeriodes::SetDernierJourDate(double jour) {
  for (auto* c : Calendriers) c->SetDernierJourDate(jour);
  Disposer();
}

// The whole year turns the container's selection off, another domain turns it on. Number 1 or 2
// receives the domain, shown or not; 0 returns the shown calendars to the whole year; other
// numbers change only the mode.
void TBVChoixPeriodes::SelectionnerDomaine(int index, const TDomaine& domaine) {
  const TDomaine annee = periodes::Semaines(DerniereSemaineAnnee);
  SetSelectionne(!(domaine == annee));
  if (index == 1 || index == 2) {
    Calendriers[index - 1]->DefinirSelection(domaine);
  } else if (index == 0) {
    for (int i = 1; i <= FNombreCalendrier; ++i) Calendriers[i - 1]->DefinirSelection(annee);
  }
}

bool TBVChoixPeriodes::DecouperCalendrier(int index, const TDomaine& domaine) {
  TBVChoixPeriode* c = Montre(index);
  return c && c->DecouperSelonDomaine(domaine);
}

// Removes the cuts and the mark but keeps the selected domain.
void TBVChoixPeriodes::ReinitialiserCalendrier(int index) {
  if (TBVChoixPeriode* c = Montre(index)) {
    c->ReinitialiserDecoupage();
    c->SetDomaineMarque({});
  }
}

void TBVChoixPeriodes::SelectionnerDansCalendrier(int index, const TDomaine& domaine) {
  if (TBVChoixPeriode* c = Montre(index)) c->SetDomaineSelectionne(domaine);
}

void TBVChoixPeriodes::MarquerDansCalendrier(int index, const TDomaine& domaine) {
  if (TBVChoixPeriode* c = Montre(index)) c->SetDomaineMarque(domaine);
}

bool TBVChoixPeriodes::TexteTientDansPeriode(const QString& texte, const TDomaine& domaine) const {
  const int n = NombreSemaines();
  if (n <= 0) return false;
  const int semaines = TMethodesDomaine::NombreSemaines(domaine);
  // Multiplying before dividing loses less to rounding: 4 weeks of 52 in a width of 400 give 1600
  // / 52 = 30 pixels, where 400 / 52 * 4 would give 28. The text must be strictly narrower.
  return QFontMetrics(font()).horizontalAdvance(texte) < semaines * Calendriers[0]->width() / n;
}

void TBVChoixPeriodes::ClicLibelle() {
  if (FLeftDomaine == 0 || !FSelectionne) return;
  SetSelectionne(false);
  TDomaine annee = periodes::Semaines(DerniereSemaineAnnee);
  for (int i = 1; i <= FNombreCalendrier; ++i) Calendriers[i - 1]->SetDomaineSelectionne(annee);
  // Number 0 tells the handler that no single calendar was chosen. The domain passed is a local
  // copy, so changing it there has no effect on the calendars.
  if (SurSelectionPeriode) SurSelectionPeriode(FLibellePanneau, 0, annee);
}

void TBVChoixPeriodes::Disposer() {
  const int N = NombreSemaines();
  const auto d = periodes::DispositionConteneur(width(), height(), FLargeurBordure, N, FLeftDomaine, FNombreCalendrier);
  if (d.Calendriers.empty()) return;
  for (std::size_t i = 0; i < d.Calendriers.size(); ++i) {
    const auto& z = d.Calendriers[i];
    Calendriers[i]->setGeometry(z.X, z.Y, z.Largeur, z.Hauteur);
    // Called directly because a calendar whose size is unchanged gets no resize event, although
    // its weeks or days may have changed.
    Calendriers[i]->Disposer();
  }
  FLibellePanneau->setGeometry(d.Libelle.X, d.Libelle.Y, d.Libelle.Largeur, d.Libelle.Hauteur);
  update();
}

void TBVChoixPeriodes::resizeEvent(QResizeEvent* e) {
  TAvecLienSkin<TBVCustomPanelArrondi>::resizeEvent(e);
  Disposer();
}

// Brings the control in line with the year's data, and the order matters. The number of calendars
// comes first, as cuts, selections and marks reach only shown ones; the first day precedes the
// last, whose week count is measured from it.
void RafraichirChoixPeriodes(TBVChoixPeriodes& choix, const periodes::IPeriodesAnnee& annee) {
  choix.SetNombreCalendrier(annee.NombreCalendriers());
  choix.SetPremierJourDate(annee.PremierJour());
  choix.SetDernierJourDate(annee.DernierJour());
  for (int i = 1; i <= choix.NombreCalendrier(); ++i) {
    // Cuts add to those already present, so the old ones are removed before the year's periods are
    // applied one by one.
    choix.ReinitialiserCalendrier(i);
    for (const auto& periode : annee.Periodes(i)) choix.DecouperCalendrier(i, periode);
  }
  // Sets the mode separately, since the selections given below change only the domains.
  choix.SetSelectionne(annee.Selectionne());
  for (int i = 1; i <= choix.NombreCalendrier(); ++i) {
    choix.SelectionnerDansCalendrier(i, annee.Selection(i));
    choix.MarquerDansCalendrier(i, annee.Marque(i));
  }
}

}  // namespace brevanor
