/*
 * Builds the group's child widgets, gives its selectors common settings and turns clicks into
 * changes of their selections. Settings are kept in the group's fields or read back from selector
 * 1, so selectors made later start with the same values. In OdNormal a change on a visible group
 * first opens a pending edit, which saves the selections; Valider and Annuler both close it
 * through TerminerEdition, Annuler after putting the saved selections back. Geometry is computed
 * by the free function objetdomaine::Disposer, kept in FDisposition and applied to the children.
 * Several methods read selector 1 without a test, so the list must not stay empty; the constructor
 * makes five.
 */
#include "ui/kit/domains/ObjetDomaine.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_LibelleBoutonT{"VclObDom_RS_LibelleBoutonT", "Période 1"};
constexpr TChaineDeRessource RS_LibelleBoutonR{"VclObDom_RS_LibelleBoutonR", "Vide"};
constexpr TChaineDeRessource RS_LibelleBoutonP1{"VclObDom_RS_LibelleBoutonP1", "Période 2"};
constexpr TChaineDeRessource RS_LibelleBoutonP2{"VclObDom_RS_LibelleBoutonP2", "Période 3"};
constexpr TChaineDeRessource RS_LibelleBoutonP3{"VclObDom_RS_LibelleBoutonP3", "Période 4"};
constexpr TChaineDeRessource RS_LibelleBoutonP4{"VclObDom_RS_LibelleBoutonP4", "Période 5"};

QString odTraduction(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return QString::fromStdString(texte);
}

void odPlacer(QWidget* w, const periodes::TZone& z) {
  // A zone may have a negative size when the group is too small for its content; a width of -5
  // becomes 0 here.
  w->setGeometry(z.X, z.Y, std::max(0, z.Largeur), std::max(0, z.Hauteur));
}
// The geometry is set before the visibility, so a widget that appears is already at its new place.
void odPlacer(QWidget* w, const objetdomaine::TPlace& p) {
  odPlacer(w, p.Zone);
  w->setVisible(p.Visible);
}

TZoKPanel* odPanneau(QWidget* parent) {
  auto* p = new TZoKPanel(parent);
  p->SetBevelOuter(bvNone);
  return p;
}

// The palette is copied, changed and set back because palette() gives a const reference.
// WindowText is the role changed; the background keeps its colour.
void odCouleurTexte(QWidget* w, TColor c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, VersQColor(c));
  w->setPalette(pal);
  w->update();
}

// The calendar chooser's items, drawn by the group.
class TDelegueCalendriers : public QStyledItemDelegate {
 public:
  using TDessin = std::function<void(QPainter&, int, const TRect&, bool)>;
  TDelegueCalendriers(QObject* parent, TDessin dessin, std::function<int()> hauteur)
      : QStyledItemDelegate(parent), Dessin(std::move(dessin)), Hauteur(std::move(hauteur)) {}
  // The base class's paint is not called: the callback draws the whole item, background included.
  // The row it receives counts from 0.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Dessin(*p, index.row(), DepuisQRect(option.rect), (option.state & QStyle::State_Selected) != 0);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The width stays the one the base class computes. The minimum of 1 keeps the rows from
    // vanishing while no layout has given a height yet.
    s.setHeight(std::max(1, Hauteur()));
    return s;
  }

 private:
  TDessin Dessin;
  std::function<int()> Hauteur;
};

}  // namespace

TObjetDomaine::TObjetDomaine(QWidget* parent) : TZoKCustomPanel(parent) {
  // Set before CreerDomaines runs, since each new selector takes its label and value fonts from
  // font().
  setFont(PoliceKit("Arial", 8));
  FFontInfosMois = PoliceKit("Arial", 8);
  FFontLibelleBouton = PoliceKit("Arial", 8, true);
  FMinuterie = std::make_unique<TZoKTimer>();
  // The timer stays off until CommencerEdition starts it.
  FMinuterie->SetEnabled(false);
  FMinuterie->SetInterval(objetdomaine::IntervalleClignotement);
  FMinuterie->OnTimer = [this] { Clignoter(); };

  FPanneauDomaines = odPanneau(this);
  FCommandes = odPanneau(this);
  FBoutonInfo = new TZokSpeedButton(FCommandes);
  FBoutonInfo->SetGlyph(ChargerImageRessource(TClasseGraphique::Png, "BINFOS"));
  FBoutonInfo->SetNumGlyphs(4);
  // The event is tested at the click, not here, so it can be set or replaced at any time after
  // construction.
  FBoutonInfo->OnClick = [this] {
    if (SurClickInfoDomaine) SurClickInfoDomaine(this);
  };
  FBoutonCopie = new TZokSpeedButton(FCommandes);
  FBoutonCopie->SetGlyph(ChargerImageRessource(TClasseGraphique::Png, "FLDX415"));
  FBoutonCopie->SetNumGlyphs(4);
  FBoutonCopie->OnClick = [this] { Copier(); };

  FZoneBoutons = odPanneau(this);
  FPanneauCalendrier = odPanneau(FZoneBoutons);
  FLibelleCalendrier = new TGraphicPanel(FPanneauCalendrier);
  FLibelleCalendrier->SetBevelOuter(bvNone);
  FLibelleCalendrier->SetAlignment(taLeftJustify);
  FLibelleCalendrier->setFont(PoliceKit("Arial", 8));
  FLibelleCalendrier->Caption = odTraduction("vclobdomC") + " ";
  FLibelleCalendrier->OnClick = [this] {
    if (SurClickEditer) SurClickEditer(this);
  };
  FCombo = new TBVbsSkinComboBox(FPanneauCalendrier);
  FCombo->setMaxVisibleItems(8);
  // Both callbacks go back to the group each time they are called. The row height is read from
  // FDisposition at that moment, so it follows a new layout without a new delegate.
  FCombo->setItemDelegate(new TDelegueCalendriers(
      FCombo, [this](QPainter& p, int i, const TRect& r, bool choisi) { DessinerCalendrier(p, i, r, choisi); },
      [this] { return FDisposition.HauteurElement; }));
  FCombo->installEventFilter(this);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so
  // SetItemIndexCalendriers does not raise SurChangeCalendrier. The index is stored first: a
  // handler that reads ItemIndexCalendriers gets the new choice.
  QObject::connect(FCombo, &QComboBox::activated, FCombo, [this](int i) {
    ProtegerGestionnaire([&] {
      FItemIndexCalendriers = i;
      if (SurChangeCalendrier) SurChangeCalendrier(this, i);
    });
  });
  FBoutonCalendrier2 = new TZokSpeedButton(FPanneauCalendrier);
  FBoutonCalendrier2->SetCaption("...");
  FBoutonCalendrier2->OnClick = [this] {
    if (SurClickBoutonCalendrier2) SurClickBoutonCalendrier2(this);
  };

  FPanneauBoutons = odPanneau(FZoneBoutons);
  for (int tag = 0; tag < objetdomaine::NombreBoutons; ++tag) {
    auto* b = new TZokSpeedButton(FPanneauBoutons);
    // "+" and "-" in System bold, at a size whose glyphs fit their 10-pixel buttons.
    b->setFont(tag < objetdomaine::NombreBoutonsPrincipaux ? FFontLibelleBouton : PoliceKit("System", 8, true));
    // The tag is captured by value, as the loop variable is gone when the click comes.
    b->OnClick = [this, tag] { CliquerBouton(tag); };
    FBoutons[static_cast<std::size_t>(tag)] = b;
  }
  FPanneauValidation = odPanneau(FZoneBoutons);
  FBoutonAnnuler = new TZokSpeedButton(FPanneauValidation);
  FBoutonAnnuler->setFont(PoliceKit("Arial", 7));
  FBoutonAnnuler->SetCaption(odTraduction("vclobdomAn"));
  FBoutonAnnuler->OnClick = [this] { Annuler(); };
  FBoutonValider = new TZokSpeedButton(FPanneauValidation);
  FBoutonValider->setFont(PoliceKit("Arial", 7));
  FBoutonValider->SetCaption(odTraduction("vclobdomVa"));
  FBoutonValider->OnClick = [this] { Valider(); };
  odCouleurTexte(FBoutonAnnuler, objetdomaine::CouleurLibelleNormal);
  odCouleurTexte(FBoutonValider, objetdomaine::CouleurLibelleNormal);

  // These two calls come last: the first writes on every preset button, and the second ends with
  // Disposer, which places all the children made above.
  ActualiserLibellesBoutons();
  CreerDomaines(5);
}

TObjetDomaine::~TObjetDomaine() {
  // The other windows are enabled again whatever ends the group.
  if (FDesactivation) FDesactivation->Reactiver();
  FDesactivation.reset();
  FMinuterie.reset();
  // Freed here rather than by Qt's deletion of children, which would come after the group's own
  // members are destroyed while the selectors' handlers still refer to the group. A deleted widget
  // leaves its parent, so it is not freed twice.
  for (TCustomDomaine* d : FDomaines) delete d;
  FDomaines.clear();
  FCourant = nullptr;
}

// --- Selectors -----------------------------------------------------------------------------

TCustomDomaine* TObjetDomaine::GetDomaine(int i) const {
  // Numbers start at 1 and the vector at 0: with five selectors, 3 reads element 2, while 0, -1
  // and 6 give nullptr.
  return i >= 1 && i <= NombreDomaines() ? FDomaines[static_cast<std::size_t>(i - 1)] : nullptr;
}

int TObjetDomaine::NumeroDe(const TCustomDomaine* d) const {
  const auto it = std::find(FDomaines.begin(), FDomaines.end(), d);
  return it == FDomaines.end() ? -1 : static_cast<int>(it - FDomaines.begin()) + 1;
}

void TObjetDomaine::SetNombreDomaines(int n) {
  // Asking for the present count keeps the selectors and their selections. Refusing 0 keeps at
  // least one selector, which the calls to FDomaines.front() need.
  if (n <= 0 || n == NombreDomaines()) return;
  CreerDomaines(n);
}

// Replaces all the selectors. The week font, the first day and the number of weeks are carried
// over from the old selector 1 and the other settings from the group's fields; the selections are
// not carried over.
void TObjetDomaine::CreerDomaines(int n) {
  // The saved selections belong to the selectors freed here.
  if (FEdition.Ouverte()) TerminerEdition();
  // FCourant must be cleared before the deletion below, or it would point to a freed selector.
  // TerminerEdition does it too, but it runs only when an edit is open.
  SetItemIndexDomaines(-1);
  QFont nombres;
  // On the first creation there is no selector to read the font from, so the new ones keep their
  // own default.
  bool avecNombres = false;
  if (!FDomaines.empty()) {
    nombres = FDomaines.front()->FontNombres();
    avecNombres = true;
    FPremierJour = FDomaines.front()->PremierJourDate();
    FNombreSemaines = FDomaines.front()->NombreSemaines();
  }
  for (TCustomDomaine* d : FDomaines) delete d;
  FDomaines.clear();
  for (int j = 1; j <= n; ++j) {
    auto* d = new TCustomDomaine(FPanneauDomaines);
    // 0 means that no first day is known yet. The first selector made then gives its own date,
    // which all the others receive, so they share one calendar.
    if (FPremierJour == 0) FPremierJour = d->PremierJourDate();
    d->SetColor(Color);
    d->SetFontLibelle(font());
    d->SetFontValeur(font());
    if (avecNombres) d->SetFontNombres(nombres);
    d->SetAlignment(taLeftJustify);
    d->SetCellHint(FCellHint);
    d->SetLeftDomaine(FLeftDomaines);
    d->SetAfficherTotal(FAfficherTotal);
    d->SetSur1Chiffre(FSur1Chiffre);
    d->SetFeriesSurCroixSouples(FFeriesSurCroixSouples);
    d->SetSemainesCalendaires(FSemainesCalendaires);
    d->SetAvecCouleursParametrables(FAvecCouleursParametrables);
    d->SetPremierJourDate(FPremierJour);
    d->SetNombreSemaines(FNombreSemaines);
    d->SetBevelInner(FDomaineBevelInner);
    d->SetBevelOuter(FDomaineBevelOuter);
    d->SetEncadreNombreSemaines(FEncadreNombreSemaines);
    d->SetLibelleEditable(FOption == OdDefinition);
    // The month information belongs to selector 1 alone, the lowest of the stack.
    if (j == 1) {
      d->SetInfosMois(FInfosMois);
      d->SetFontInfosMois(FFontInfosMois);
      d->SetCouleurFondMois(FCouleurFondMois);
    }
    // The handlers are connected after the settings, so none of the setters above can call back
    // into the group.
    Relier(d, j);
    FDomaines.push_back(d);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    d->show();
  }
  ActualiserBoutons();
  Disposer();
}

// Passes a selector's events on with the group as sender. The number is captured once and stays
// right because CreerDomaines makes all the selectors together and the list is not reordered
// afterwards.
void TObjetDomaine::Relier(TCustomDomaine* d, int numero) {
  d->OnClick = [this, numero] { SetItemIndexDomaines(numero); };
  d->SurAccederInfoFantome = [this](QWidget*, int c) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, c) : QString();
  };
  d->SurCelluleMouseMove = [this](QWidget*, int c) {
    if (SurCelluleMouseMove) SurCelluleMouseMove(this, c);
  };
  // Without a handler the colour of selector 1 is used for every selector, so the whole stack
  // looks the same. The active colour below follows the same rule.
  d->SurCouleurCelluleInerte = [this](QWidget*, int c) {
    return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, c) : FDomaines.front()->CouleurInerte();
  };
  d->SurCouleurCelluleActive = [this](QWidget*, int c) {
    return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, c) : FDomaines.front()->CouleurSelection();
  };
  d->SurPreModificationDomaine = [this, numero](QWidget*) { PreModification(numero); };
  d->SurPostModificationDomaine = [this, numero](QWidget*) {
    if (SurPostModificationDomaine) SurPostModificationDomaine(this, numero);
  };
  d->SurSaisieValeurHorsInterval = [this, numero](QWidget*) {
    if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this, numero);
  };
  // The label list is rebuilt from the selectors before the event. Disposer writes this list back
  // into them, so without this step the next resize would undo the label just typed.
  d->SurModificationLibelle = [this](QWidget*) {
    FLibelleDomaines.clear();
    for (TCustomDomaine* e : FDomaines) FLibelleDomaines << e->Libelle();
    if (SurModificationLibelle) SurModificationLibelle(this);
  };
}

// Any number of 0 or less clears the current selector and is stored as -1. A number above the
// count changes nothing: with five selectors, 6 is ignored.
void TObjetDomaine::SetItemIndexDomaines(int i) {
  TCustomDomaine* d = GetDomaine(i);
  if (i >= 1 && !d) return;
  if (d && !objetdomaine::AccepterCourant(d->isEnabled(), !d->DomaineActif().EstVide(),
                                          d->EditionValeur() && d->ValeurActive()))
    return;
  const int nouveau = d ? i : -1;
  // The marks move only when the index really changes, the old selector losing its mark before the
  // new one gets it. The buttons are refreshed in both cases.
  if (nouveau != FItemIndexDomaines) {
    if (FCourant) FCourant->SetCourant(false);
    FCourant = d;
    FItemIndexDomaines = nouveau;
    if (d) {
      d->SetCourant(true);
      d->SetAvecCouleursParametrables(FAvecCouleursParametrables);
    }
  }
  ActualiserBoutons();
}

void TObjetDomaine::ActualiserBoutons() {
  const auto actifs = objetdomaine::BoutonsActives(FCourant != nullptr);
  for (int tag = 0; tag < objetdomaine::NombreBoutons; ++tag)
    FBoutons[static_cast<std::size_t>(tag)]->setEnabled(actifs[static_cast<std::size_t>(tag)]);
}

void TObjetDomaine::ActualiserLibellesBoutons() {
  // Both tables are indexed by the tag of the main button, so their order must match the tags.
  // OdDefinition shows images without text; the other options show text without images.
  static const TChaineDeRessource* const libelles[] = {&RS_LibelleBoutonT,  &RS_LibelleBoutonR,
                                                       &RS_LibelleBoutonP1, &RS_LibelleBoutonP2,
                                                       &RS_LibelleBoutonP3, &RS_LibelleBoutonP4};
  static const char* const images[] = {"BTOUT", "BRIEN", "", "B1SUR2", "B1SUR3", "B1SUR4"};
  const bool definition = FOption == OdDefinition;
  for (int k = 0; k < objetdomaine::NombreBoutonsPrincipaux; ++k) {
    TZokSpeedButton* principal = FBoutons[static_cast<std::size_t>(k)];
    principal->SetCaption(definition ? QString() : QString::fromStdString(TexteRessource(*libelles[k])));
    // The empty QImage removes the image left by a former OdDefinition.
    principal->SetGlyph(definition && *images[k] ? ChargerImageRessource(TClasseGraphique::Png, images[k]) : QImage());
    // The hint list may be shorter than the row of buttons: with two lines, buttons 0 and 1 get a
    // hint and the others have theirs cleared.
    principal->setToolTip(k < FHintBoutons.size() ? FHintBoutons[k] : QString());
    const QString plus = definition ? QString() : k == BoutonR ? QStringLiteral("!") : QStringLiteral("+");
    const QString moins = definition ? QString() : k == BoutonR ? QStringLiteral("!") : QStringLiteral("-");
    // The two small buttons of main button k have the tags k + 6 and k + 12: main button 2 goes
    // with 8 and 14.
    FBoutons[static_cast<std::size_t>(k + 6)]->SetCaption(plus);
    FBoutons[static_cast<std::size_t>(k + 12)]->SetCaption(moins);
  }
}

// --- Layout --------------------------------------------------------------------------------

void TObjetDomaine::resizeEvent(QResizeEvent* e) {
  TZoKCustomPanel::resizeEvent(e);
  Disposer();
}

// Can be called again at any time: it gathers the present size and options, computes everything
// anew and places every child. The namespace must be written in the call to the free function,
// since this method hides its name.
void TObjetDomaine::Disposer() {
  objetdomaine::TEntreeDisposition e;
  e.Largeur = width();
  e.Hauteur = height();
  e.Option = FOption;
  e.Orientation = FOrientation;
  e.WidthCommandes = FWidthCommandes;
  // The information button depends on whether its event is set. The event is a plain public
  // member, so setting it starts no layout by itself.
  e.AvecInfo = static_cast<bool>(SurClickInfoDomaine);
  e.AvecCopie = FAvecCopie;
  for (TCustomDomaine* d : FDomaines) e.HauteursMois.push_back(d->HauteurInfosMois());
  FDisposition = objetdomaine::Disposer(e);
  const objetdomaine::TDisposition& d = FDisposition;

  odPlacer(FPanneauDomaines, d.Selecteurs);
  // Only the selectors that have a computed place are moved. A selector without a line in
  // FLibelleDomaines keeps its label: with five selectors and three lines, 4 and 5 are left as
  // they are.
  for (std::size_t j = 0; j < FDomaines.size() && j < d.Domaines.size(); ++j) {
    if (j < static_cast<std::size_t>(FLibelleDomaines.size())) FDomaines[j]->SetLibelle(FLibelleDomaines[static_cast<int>(j)]);
    odPlacer(FDomaines[j], d.Domaines[j]);
  }
  odPlacer(FCommandes, d.Commandes);
  odPlacer(FBoutonInfo, d.Info);
  odPlacer(FBoutonCopie, d.Copie);
  odPlacer(FZoneBoutons, d.Zone);
  odPlacer(FPanneauCalendrier, d.Calendrier);
  odPlacer(FLibelleCalendrier, d.Libelle);
  odPlacer(FCombo, d.Combo);
  odPlacer(FBoutonCalendrier2, d.Points);
  odPlacer(FPanneauBoutons, d.Boutons);
  for (int tag = 0; tag < objetdomaine::NombreBoutons; ++tag)
    odPlacer(FBoutons[static_cast<std::size_t>(tag)], d.BoutonsDomaine[static_cast<std::size_t>(tag)]);
  odPlacer(FPanneauValidation, d.Validation);
  odPlacer(FBoutonAnnuler, d.Annuler);
  odPlacer(FBoutonValider, d.Valider);
}

// --- Presets and copy ----------------------------------------------------------------------

void TObjetDomaine::CliquerBouton(int tag) {
  // The presets act on the current selector, so without one the click does nothing. It is dropped
  // as well when TesterSaisieEnCours returns true.
  if (!FCourant || TesterSaisieEnCours()) return;
  // Selector and number are held locally, so a handler that makes another selector current does
  // not redirect the rest of the change.
  TCustomDomaine* d = FCourant;
  const int numero = FItemIndexDomaines;
  // The effect is computed before anything is touched. A click that would change nothing thus
  // opens no pending edit and raises no event.
  const objetdomaine::TEffetBouton effet = objetdomaine::EffetBouton(
      FOption, tag, d->DomaineActif(), d->GetDomaineSelectionActif(), d->DomaineHachure());
  if (!effet.Change) return;
  // In OdNormal this method does not raise the modification events itself; the click opens the
  // pending edit instead. SurClickBoutonDomaine is raised in every option, before the selector
  // changes.
  const bool annonces = FOption != OdNormal;
  CommencerEdition(numero);
  if (annonces && SurPreModificationDomaine) SurPreModificationDomaine(this, numero);
  if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, objetdomaine::BoutonDeTag(tag));
  d->SetDomaineHachure(effet.Hachure);
  d->SetDomaineSelectionActif(effet.Selection);
  if (annonces && SurPostModificationDomaine) SurPostModificationDomaine(this, numero);
}

// Copies the selection of selector 2 into selector 1, so it needs at least two selectors.
// EffetCopie first decides whether that would change anything.
void TObjetDomaine::Copier() {
  if (!FAvecCopie || NombreDomaines() < 2) return;
  TCustomDomaine* premier = FDomaines[0];
  const objetdomaine::TEffetCopie effet =
      objetdomaine::EffetCopie(FDomaines[1]->DomaineSelection(), premier->DomaineActif(), premier->DomaineSelection());
  if (!effet.Change) return;
  const bool annonces = FOption != OdNormal;
  // The edit opens before the copy, so the saved selections are those from before it. Selector 1
  // becomes current if none is and SetItemIndexDomaines accepts it.
  CommencerEdition(1);
  if (annonces && SurPreModificationDomaine) SurPreModificationDomaine(this, 1);
  premier->SetDomaineSelectionActif(FDomaines[1]->DomaineSelection());
  if (annonces && SurPostModificationDomaine) SurPostModificationDomaine(this, 1);
}

// --- The pending edit ----------------------------------------------------------------------

void TObjetDomaine::PreModification(int numero) {
  // The edit is opened before the event is raised, so in OdNormal a handler on a visible group
  // already finds EditionEnAttente true.
  CommencerEdition(numero);
  if (SurPreModificationDomaine) SurPreModificationDomaine(this, numero);
}

// Does nothing while an edit is open, so the saved selections stay those of before the first
// change: if a selection goes from A to B and then to C, cancelling returns to A.
void TObjetDomaine::CommencerEdition(int declencheur) {
  // A hidden group could be neither validated nor cancelled: no pending edit there.
  if (FOption != OdNormal || FEdition.Ouverte() || !isVisible()) return;
  if (!FCourant && declencheur > 0) SetItemIndexDomaines(declencheur);
  std::vector<objetdomaine::TDomaine> selections;
  // Saved in the order of FDomaines, which Annuler relies on: entry 0 belongs to selector 1.
  for (TCustomDomaine* d : FDomaines) selections.push_back(d->DomaineSelection());
  FEdition.Commencer(std::move(selections));
  FDesactivation = std::make_unique<TDesactivationFenetres>(window());
  FDesactivation->Desactiver();
  FMinuterie->SetEnabled(true);
}

void TObjetDomaine::Clignoter() {
  // The model moves to its next state first, then both labels take the same colour from it, so
  // they blink together.
  FEdition.Clignoter();
  odCouleurTexte(FBoutonAnnuler, FEdition.CouleurLibelles());
  odCouleurTexte(FBoutonValider, FEdition.CouleurLibelles());
}

void TObjetDomaine::TerminerEdition() {
  // The guard is needed because Valider and Annuler are public and can arrive here with no edit
  // open, when there is nothing to enable again.
  if (FDesactivation) FDesactivation->Reactiver();
  FDesactivation.reset();
  FMinuterie->SetEnabled(false);
  // The edit is closed before the colours are read, so the labels take the colour of the closed
  // state rather than the one of the last blink.
  FEdition.Terminer();
  odCouleurTexte(FBoutonAnnuler, FEdition.CouleurLibelles());
  odCouleurTexte(FBoutonValider, FEdition.CouleurLibelles());
  SetItemIndexDomaines(-1);
}

// An unset SurClickValider lets the validation go on; one that returns false stops it and leaves
// the edit open. SurPreValidationDomaine runs while the edit is still pending,
// SurPostValidationDomaine once it is closed and the other windows are back.
void TObjetDomaine::Valider() {
  if (SurClickValider && !SurClickValider(this)) return;
  if (SurPreValidationDomaine) SurPreValidationDomaine(this);
  TerminerEdition();
  if (SurPostValidationDomaine) SurPostValidationDomaine(this);
}

void TObjetDomaine::Annuler() {
  // As in Valider, a false answer stops here: the edit stays open and no selection is put back.
  if (SurClickAnnuler && !SurClickAnnuler(this)) return;
  // Every selector gets back the selection it had when the edit began (none when no edit is open).
  const auto& sauvegarde = FEdition.Sauvegarde();
  for (std::size_t j = 0; j < sauvegarde.size() && j < FDomaines.size(); ++j) FDomaines[j]->SetDomaineSelection(sauvegarde[j]);
  if (SurPreAnnulationDomaine) SurPreAnnulationDomaine(this);
  TerminerEdition();
  update();
  PourChaqueDomaine([](TCustomDomaine* d) { d->Invalidate(); });
  if (SurPostAnnulationDomaine) SurPostAnnulationDomaine(this);
}

void TObjetDomaine::showEvent(QShowEvent* e) {
  TZoKCustomPanel::showEvent(e);
  // The information button shows from the moment its event is set.
  Disposer();
}

void TObjetDomaine::hideEvent(QHideEvent* e) {
  TZoKCustomPanel::hideEvent(e);
  // A hidden group can be neither validated nor cancelled: the other windows come back.
  if (FEdition.Ouverte()) TerminerEdition();
}

// --- Calendar chooser ----------------------------------------------------------------------

bool TObjetDomaine::eventFilter(QObject* o, QEvent* e) {
  // The filter only watches the combo: the event still goes to the base class, whose answer is
  // returned. Qt sends a press before a double click, so a double click raises SurClickCalendrier
  // and then SurDblClickCalendrier.
  if (o == FCombo) {
    if (e->type() == QEvent::MouseButtonPress && SurClickCalendrier)
      ProtegerGestionnaire([this] { SurClickCalendrier(this); });
    else if (e->type() == QEvent::MouseButtonDblClick && SurDblClickCalendrier)
      ProtegerGestionnaire([this] { SurDblClickCalendrier(this); });
  }
  return TZoKCustomPanel::eventFilter(o, e);
}

void TObjetDomaine::SetNombreCalendriers(int n) {
  // A negative count is taken as 0, which empties the list.
  n = std::max(0, n);
  if (n == FNombreCalendriers) return;
  FNombreCalendriers = n;
  RemplirCalendriers();
}

void TObjetDomaine::RemplirCalendriers() {
  // isHidden tells whether the combo itself was hidden. isVisible would also be false while the
  // group is not shown yet, and the combo would then stay hidden for good after the filling.
  const bool visible = !FCombo->isHidden();
  FCombo->setVisible(false);
  // Clearing and adding items move the combo's current index; the signals are blocked so that
  // these passing values are not announced.
  FCombo->blockSignals(true);
  FCombo->clear();
  // The texts start at 1 and the indexes at 0: index 0 shows "1".
  for (int i = 1; i <= FNombreCalendriers; ++i) FCombo->addItem(QString::number(i));
  // The former index may no longer exist in the new list, so the model chooses the one to keep
  // before it is given to the combo.
  FItemIndexCalendriers = objetdomaine::CalendrierApresRemplissage(FItemIndexCalendriers, FNombreCalendriers);
  FCombo->setCurrentIndex(FItemIndexCalendriers);
  FCombo->blockSignals(false);
  FCombo->setVisible(visible);
}

void TObjetDomaine::SetItemIndexCalendriers(int i) {
  // With three calendars the accepted values are -1, 0, 1 and 2, where -1 leaves none chosen.
  if (i < -1 || i >= FNombreCalendriers || i == FItemIndexCalendriers) return;
  FItemIndexCalendriers = i;
  FCombo->setCurrentIndex(i);
}

void TObjetDomaine::DessinerCalendrier(QPainter& p, int index, const TRect& r, bool selectionne) {
  // A handler replaces the drawing below entirely, so it must paint the background and the
  // selected state itself.
  if (SurDrawItemCalendrier) {
    SurDrawItemCalendrier(this, p, index, r, selectionne);
    return;
  }
  p.fillRect(VersQRect(r), VersQColor(selectionne ? clHighlight : clWindow));
  p.setPen(VersQColor(selectionne ? clHighlightText : clWindowText));
  p.setFont(FCombo->font());
  const TRect texte{r.Left + 2, r.Top, r.Right, r.Bottom};
  p.drawText(VersQRect(texte), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCombo->itemText(index));
}

// --- Options -------------------------------------------------------------------------------

void TObjetDomaine::SetOptionDomaine(TypeOptionDomaine o) {
  if (o == FOption) return;
  // A pending edit lives only in OdNormal.
  if (FEdition.Ouverte()) TerminerEdition();
  FOption = o;
  PourChaqueDomaine([o](TCustomDomaine* d) { d->SetLibelleEditable(o == OdDefinition); });
  ActualiserLibellesBoutons();
  Disposer();
}

void TObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o) {
  if (o == FOrientation) return;
  FOrientation = o;
  Disposer();
}

void TObjetDomaine::SetWidthCommandes(int w) {
  if (w == FWidthCommandes) return;
  FWidthCommandes = w;
  Disposer();
}

void TObjetDomaine::SetAvecCopie(bool v) {
  if (v == FAvecCopie) return;
  FAvecCopie = v;
  Disposer();
}

// This setter and the similar ones down to SetEncadreNombreSemaines also keep the value in a
// field, from which CreerDomaines sets up the selectors it makes later.
void TObjetDomaine::SetAfficherTotal(bool v) {
  FAfficherTotal = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetAfficherTotal(v); });
}
void TObjetDomaine::SetSur1Chiffre(bool v) {
  FSur1Chiffre = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetSur1Chiffre(v); });
}
void TObjetDomaine::SetSemainesCalendaires(bool v) {
  FSemainesCalendaires = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetSemainesCalendaires(v); });
}
void TObjetDomaine::SetAvecCouleursParametrables(bool v) {
  FAvecCouleursParametrables = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetAvecCouleursParametrables(v); });
}
void TObjetDomaine::SetCellHint(bool v) {
  FCellHint = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetCellHint(v); });
}
void TObjetDomaine::SetLeftDomaines(int v) {
  FLeftDomaines = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetLeftDomaine(v); });
}
void TObjetDomaine::SetFeriesSurCroixSouples(bool v) {
  FFeriesSurCroixSouples = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetFeriesSurCroixSouples(v); });
}
void TObjetDomaine::SetDomaineBevelInner(TBevel b) {
  FDomaineBevelInner = b;
  PourChaqueDomaine([b](TCustomDomaine* d) { d->SetBevelInner(b); });
}
void TObjetDomaine::SetDomaineBevelOuter(TBevel b) {
  FDomaineBevelOuter = b;
  PourChaqueDomaine([b](TCustomDomaine* d) { d->SetBevelOuter(b); });
}
void TObjetDomaine::SetEncadreNombreSemaines(bool v) {
  FEncadreNombreSemaines = v;
  PourChaqueDomaine([v](TCustomDomaine* d) { d->SetEncadreNombreSemaines(v); });
}
// The group holds no field for this font: selector 1 is its reference, and CreerDomaines reads it
// there before freeing the old selectors.
QFont TObjetDomaine::FontNombres() const { return FDomaines.front()->FontNombres(); }
void TObjetDomaine::SetFontNombres(const QFont& f) {
  PourChaqueDomaine([&f](TCustomDomaine* d) { d->SetFontNombres(f); });
}

QString TObjetDomaine::PremierJour() const { return FDomaines.front()->PremierJour(); }
void TObjetDomaine::SetPremierJour(const QString& texte) {
  // Selector 1 reads the text first: a text that is no date changes nothing.
  FDomaines.front()->SetPremierJour(texte);
  FPremierJour = FDomaines.front()->PremierJourDate();
  // The others receive the date already read by selector 1 instead of the text, so all the
  // selectors start on the same day.
  PourChaqueDomaine([this](TCustomDomaine* d) { d->SetPremierJourDate(FPremierJour); });
}
QString TObjetDomaine::DernierJour() const { return FDomaines.front()->DernierJour(); }
// Selector 1 turns the last day into a number of weeks, and that number is what the other
// selectors and the group share.
void TObjetDomaine::SetDernierJour(const QString& texte) {
  FDomaines.front()->SetDernierJour(texte);
  SetNombreSemaines(FDomaines.front()->NombreSemaines());
}
int TObjetDomaine::NombreSemaines() const { return FDomaines.front()->NombreSemaines(); }
void TObjetDomaine::SetNombreSemaines(int n) {
  // A count of 0 or less leaves the calendar as it was.
  if (n <= 0) return;
  FNombreSemaines = n;
  PourChaqueDomaine([n](TCustomDomaine* d) { d->SetNombreSemaines(n); });
}

void TObjetDomaine::SetInfosMois(bool v) {
  if (v == FInfosMois) return;
  FInfosMois = v;
  FDomaines.front()->SetInfosMois(v);
  // The month information takes height in selector 1, which Disposer reads through
  // HauteurInfosMois, so the places must be computed again. Its font has the same effect; its
  // background colour does not.
  Disposer();
}
void TObjetDomaine::SetCouleurFondMois(TColor c) {
  FCouleurFondMois = c;
  FDomaines.front()->SetCouleurFondMois(c);
}
void TObjetDomaine::SetFontInfosMois(const QFont& f) {
  FFontInfosMois = f;
  FDomaines.front()->SetFontInfosMois(f);
  Disposer();
}

void TObjetDomaine::SetFontLibelleBouton(const QFont& f) {
  FFontLibelleBouton = f;
  for (TZokSpeedButton* b : FBoutons) b->setFont(f);
}
// This only enables or greys the button. Whether it shows is decided by Disposer, from the event
// being set.
void TObjetDomaine::SetInfoDomaineEnabled(bool v) {
  FInfoDomaineEnabled = v;
  FBoutonInfo->setEnabled(v);
}
void TObjetDomaine::SetBoutonCalendrier2Enabled(bool v) {
  FBoutonCalendrier2Enabled = v;
  FBoutonCalendrier2->setEnabled(v);
}
void TObjetDomaine::SetListeCalendrierEnabled(bool v) {
  FListeCalendrierEnabled = v;
  FCombo->setEnabled(v);
}
void TObjetDomaine::SetCopieEnabled(bool v) {
  FCopieEnabled = v;
  FBoutonCopie->setEnabled(v);
}
void TObjetDomaine::SetLibelleDomaines(const QStringList& l) {
  // The labels reach the selectors through Disposer. A shorter list does not erase the labels
  // beyond its end.
  FLibelleDomaines = l;
  Disposer();
}
void TObjetDomaine::SetHintBoutons(const QStringList& l) {
  FHintBoutons = l;
  ActualiserLibellesBoutons();
}

}  // namespace brevanor
