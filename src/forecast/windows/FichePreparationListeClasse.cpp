/*
 * Shows the class list of the preparation, with a block under it that starts the transfer of the
 * forecast classes. Rule functions decide the visible columns, the sizes and what is permitted;
 * the code here hands them the current state and applies their answers to the widgets. Installer
 * sets the columns, fills the list and shows the panel, while Actualiser refills the list, carries
 * the selection across and publishes it again. PublierSelection writes that selection into the
 * kit's table and the forecast session, then has the displays rebuilt. The widgets hang from one
 * panel that moves between the host and this window.
 */
#include "forecast/windows/FichePreparationListeClasse.h"

#include <QGuiApplication>
#include <algorithm>
#include <QLabel>
#include <memory>
#include <stdexcept>

#include "forecast/windows/models/PreparationListeClasses.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/SuppressionClasses.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

constexpr const char* fplClasse = "TFichePreparationListeClasse";
// Kind 3 indexes the kit's selections in PublierSelection, and stands in for the current display
// kind in DefinirColonnes when there is no kit.
constexpr std::uint8_t fplGenreClasses = 3;
constexpr int fplHauteurBouton = 25, fplHauteurLibelle = 16;

// Built on the first call, then shared by reference. The figures add up to 92 + 4 x 42 = 260, the
// width the constructor gives the window.
const std::vector<TColonneFicheListe>& fplColonnes() {
  static const std::vector<TColonneFicheListe> colonnes{{ColClasseNom, 92, "FicPreparationListeClasseHintNom"},
                                                        {ColClasseEff, 42, "FicPreparationListeClasseHintEffectif"},
                                                        {ColClasseNiv, 42, "FicPreparationListeClasseHintNiveau"},
                                                        {ColClasseMEF, 42, "FicPreparationListeClasseHintMEF"},
                                                        {ColClasseCalendrier, 42, "FicPreparationListeClasseHintDecoupage"}};
  return colonnes;
}

QString fplTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The titles read in the list catalogue under the kind of the window's work group.
class TTitresPreparationClasses : public IContextePeintresListes {
 public:
  // The group is passed as a function and asked again at each call, so a composition that comes or
  // goes after construction is followed.
  explicit TTitresPreparationClasses(std::function<std::uint8_t()> groupe) : Groupe(std::move(groupe)) {}
  ICatalogueColonnes& Catalogue() override {
    // A reference must be returned even without a kit or a list catalogue, so the member Vide
    // answers then; a local catalogue would be gone on return.
    ICatalogueColonnes* c = ContexteKit() != nullptr ? CatalogueColonnesListes() : nullptr;
    return c != nullptr ? *c : Vide;
  }
  std::uint8_t ModeAffichageCourant() override { return Groupe(); }
  bool GestionCivilite() override { return false; }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t minutes) override { return std::to_string(minutes); }

 private:
  std::function<std::uint8_t()> Groupe;
  TCatalogueColonnesMemoire Vide;
};

}  // namespace

// The panels are created parents first, since each is passed to the next as its Qt parent.
// ListePreparationClasses creates nothing: it is the inherited Controle under a second name, which
// the body moves into this window's list panel.
TFichePreparationListeClasse::TFichePreparationListeClasse(TContexteListeClasses& contexte, QWidget* parent)
    : TCustomFicheListeClasses(contexte, parent),
      PanelPreparationFenetreClasses(new TBVSkinPanel(this)),
      PanelTitreClasses(new TBVSkinPanelTitre(PanelPreparationFenetreClasses)),
      PanelPreparationListeClasse(new TBVSkinPanel(PanelPreparationFenetreClasses)),
      ListePreparationClasses(Controle),
      PanelRecuperationClassesPrev(new TBVSkinPanel(PanelPreparationFenetreClasses)),
      BtnRecupereClassesPrev(new TBVbsSkinButton(PanelRecuperationClassesPrev)),
      LabelDateDerniereRecup(new QLabel(PanelRecuperationClassesPrev)) {
  resize(260, 400);
  Titres = std::make_unique<TTitresPreparationClasses>([this] { return Composition() != nullptr ? TypeGroupe() : 0; });
  // A bare pointer to an object that Titres owns; the destructor clears it again.
  ContextePeintres = Titres.get();
  for (TBVSkinPanel* p : {PanelPreparationFenetreClasses, PanelPreparationListeClasse, PanelRecuperationClassesPrev})
    p->BevelOuter = bvNone;
  PanelTitreClasses->SetTypeTitre(TT_Principal);
  Controle->setParent(PanelPreparationListeClasse);
  Titre = TitreSelection = fplTexte("FicPreparationListeClasseClasses");
  if (TZoKStringList* interne = Controle->ListeInterne()) {
    interne->LibelleCreationCourt = fplTexte("FicListeClasseNouveauCourt");
    interne->LibelleCreationLong = fplTexte("FicListeClasseNouveauLong");
  }
  BtnRecupereClassesPrev->setObjectName("BtnRecupereClassesPrev");
  BtnRecupereClassesPrev->SetCaption(fplTexte("FicPreparationListeClasseRecupererClassesPrev"));
  BtnRecupereClassesPrev->OnClick = [this](QWidget*) { RecupererClassesPrev(); };
  BtnRecupereClassesPrev->setEnabled(!Consultation());
  LabelDateDerniereRecup->setObjectName("LabelDateDerniereRecup");
  // A narrow list wraps the date onto a second line rather than cutting it.
  LabelDateDerniereRecup->setWordWrap(true);

  TBVSkinListe& l = *Controle;
  l.SurSelection = [this](QWidget*) { PublierSelection(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord c) {
    // Only a row that stands for a whole class can be edited: element 0 (no class), a level row
    // and a part of a class each make the second argument false.
    const std::uint32_t e = ElementDeLigne(c.Y);
    return ModificationClassePermise(Consultation(), e != 0 && !EstElementNiveau(e) && PartieDElement(e) == 0);
  };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) {
    return SuppressionClassesPermise(Consultation(), ClassesSelectionnees());
  };
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return !Consultation() && Commandes != nullptr; };
  l.SurRequeteSelection = [this](QWidget*, TListCoord c) {
    // The callback brings only the cell, so Shift and Control are read from the keyboard at that
    // moment. The clicked row's level is then compared with NiveauSelection, the level kept at the
    // last publication, to decide whether the row may join the selection.
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    const bool extension = (m & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    return SelectionClassePermise(ClassesSelectionnees(), extension, NiveauSelection, NiveauDeClasse(ElementDeLigne(c.Y)));
  };
  l.SurSuppression = [this](QWidget*) {
    if (Consultation()) return;
    TServicesSuppressionClassesKit services;
    SupprimerClassesEtPartiesSelectionnees(Contenu(), services);
    Actualiser(0);
  };
  // Saving and restoring the list pointers keep the class table's position inside the class
  // list's read bracket.
  l.SurSauverPointeurs = [this](QWidget*) {
    // The lock taken here is released by SurRestaurerPointeurs, so the two callbacks must run in
    // pairs. A missing table saves position 0.
    Contenu().Genre.Verrouiller();
    TNetGenre* table = TAccesClasses::Table(Contenu().Genre.GetBase());
    PositionSauvee = table != nullptr ? TypeQo::ArticleCourant(table->Curseur()) : 0;
  };
  l.SurRestaurerPointeurs = [this](QWidget*) {
    // Position 0 means there is nothing to go back to, but the lock still has to be released.
    if (PositionSauvee != 0) (void)Contenu().Genre.Positionner(ElementClasse(PositionSauvee));
    Contenu().Genre.Deverrouiller();
  };
  PanelPreparationFenetreClasses->hide();
}

// Members are destroyed before the base class part, so the inherited pointer is cleared here while
// Titres still exists; otherwise the base would be left with a dangling address.
TFichePreparationListeClasse::~TFichePreparationListeClasse() { ContextePeintres = nullptr; }

bool TFichePreparationListeClasse::Consultation() { return Contenu().Genre.Servir().ConsultationSeule(); }

// Element 0, which is what a row without a class gives, answers level 0 without reading the class
// list.
std::uint32_t TFichePreparationListeClasse::NiveauDeClasse(std::uint32_t element) const {
  if (element == 0) return 0;
  return Contenu().Genre.LigneValeur(element).Niveau;
}

std::uint32_t TFichePreparationListeClasse::ClassesSelectionnees() {
  return static_cast<std::uint32_t>(Controle->NombreLignesSelectionnees());
}

// The panel gets its host and size before Actualiser, because the layout at the end of Actualiser
// reads the panel's width and height. Qt hides a widget when its parent changes, so show comes
// last. Without a host the panel keeps its current parent and size.
void TFichePreparationListeClasse::Installer(QWidget* hote, std::uint16_t options) {
  Options = options;
  PanelPreparationFenetreClasses->hide();
  DefinirColonnes();
  Remplir(DrapeauxPreparationClasses);
  if (hote != nullptr) {
    PanelPreparationFenetreClasses->setParent(hote);
    PanelPreparationFenetreClasses->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitreClasses->SetCaption(GetTitre(options));
  Actualiser(0);
  PanelPreparationFenetreClasses->show();
}

void TFichePreparationListeClasse::DefinirColonnes() {
  TBVSkinListe& l = *Controle;
  l.SupprimerColonnes();
  l.SetNombreTris(0);
  EnregistrerColonnes(fplColonnes());
  l.SetRowCount(3);  // above the fixed rows
  l.SetFixedRows(2);
  CompterLignes();
  TNetBase* base = Contenu().Genre.GetBase();
  const std::uint8_t genre = ContexteKit() != nullptr ? GenreAffichageCourant() : fplGenreClasses;
  const std::uint8_t groupe = Composition() != nullptr ? TypeGroupe() : 0;
  const TVisibiliteColonnesPreparation v = VisibiliteColonnesPreparation(genre, TCalendrier::Nombre(base), groupe);
  const std::string calendrier = ColonnesClasses[ColClasseCalendrier], effectif = ColonnesClasses[ColClasseEff];
  // Both answers are optional: one without a value leaves the column as EnregistrerColonnes set
  // it. For the calendar the same answer also decides whether the column can be displayed at all;
  // for the headcount it only shows or hides it.
  if (v.Calendrier) {
    l.AfficherColonne(calendrier, *v.Calendrier);
    l.SetColonneAffichable(calendrier, *v.Calendrier);
  }
  if (v.Effectif) l.AfficherColonne(effectif, *v.Effectif);
}

void TFichePreparationListeClasse::Placer(const TInfosDisposition&, TRect& rectangle) {
  PanelPreparationFenetreClasses->setGeometry(VersQRect(rectangle));
  Disposer();
}

void TFichePreparationListeClasse::Disposer() {
  TMesuresPreparationClasses m;
  m.Largeur = PanelPreparationFenetreClasses->width();
  m.Hauteur = PanelPreparationFenetreClasses->height();
  m.HauteurTitre = std::max(PanelTitreClasses->sizeHint().height(), 20);
  m.HauteurBouton = fplHauteurBouton;
  // The date wraps, so its height depends on the width: a narrow panel may need two lines, and 16
  // pixels is the least it gets.
  m.HauteurLibelle = std::max(fplHauteurLibelle, LabelDateDerniereRecup->heightForWidth(m.Largeur));
  // isHidden tells whether the widget itself was hidden. isVisible would also be false while a
  // parent is hidden, as during Installer, and the block would then be left out of the layout.
  m.BlocVisible = !PanelRecuperationClassesPrev->isHidden();
  m.LibelleVisible = !LabelDateDerniereRecup->isHidden();
  const TDispositionPreparationClasses d = DisposerPreparationClasses(m);
  const auto placer = [](QWidget* w, const TRectPreparation& r) { w->setGeometry(r.Gauche, r.Haut, r.Largeur, r.Hauteur); };
  placer(PanelTitreClasses, d.Titre);
  placer(PanelPreparationListeClasse, d.Liste);
  // Coordinates are relative to the list panel, which the control fills entirely, hence the 0, 0
  // origin.
  Controle->setGeometry(0, 0, d.Liste.Largeur, d.Liste.Hauteur);
  if (m.BlocVisible) {
    placer(PanelRecuperationClassesPrev, d.Bloc);
    placer(BtnRecupereClassesPrev, d.Bouton);
    if (m.LibelleVisible) placer(LabelDateDerniereRecup, d.Libelle);
  }
}

// The selection is read before Remplir rebuilds the rows and applied afterwards, then published,
// so the other displays see what really remains selected. The layout comes last, because the
// visibility and the text of the date label change the room left for the list. The option is not
// used.
void TFichePreparationListeClasse::Actualiser(std::uint8_t) {
  TypeTableauIndices selection;
  selection.Initialiser();
  LireSelection(selection);
  Remplir(DrapeauxPreparationClasses);
  AppliquerSelection(selection);
  PublierSelection();
  TNetBase* base = Contenu().Genre.GetBase();
  const TEtatRecuperationClasses e =
      EtatRecuperationClasses(StructuresParClassePrev(base), DateDerniereRecuperation(base));
  PanelRecuperationClassesPrev->setVisible(e.BlocVisible);
  LabelDateDerniereRecup->setVisible(e.LibelleVisible);
  LabelDateDerniereRecup->setText(QString::fromStdString(e.Libelle));
  BtnRecupereClassesPrev->setEnabled(!Consultation());
  Disposer();
}

void TFichePreparationListeClasse::Detacher() {
  PanelPreparationFenetreClasses->hide();
  // Taking the panel back under this window keeps it alive if the host is destroyed, since Qt
  // deletes a widget's children with it.
  PanelPreparationFenetreClasses->setParent(this);
}

void TFichePreparationListeClasse::PublierSelection() {
  if (ContexteKit() == nullptr) return;
  TypeInfosListe& infos = SelectionsParGenre()[fplGenreClasses];
  infos.Selection.Initialiser();
  LireSelection(infos.Selection);
  // While marking is on, the reference selection becomes a copy of the new one. These index arrays
  // count from 1.
  if (EtatAffichages().MarquageSelection) {
    infos.SelectionReference.Initialiser();
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre(); ++i) infos.SelectionReference.AjouterALaFin(infos.Selection.Element(i));
  }
  // The selection's elements read as classes while this list is the one shown.
  TContenuListeClasses* contenu = &Contenu();
  infos.RessourceDElement = [contenu](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                      std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
    return RessourceDeLigneClasse(*contenu, element, numero, genre, secondNumero, secondGenre);
  };
  // Two levels are kept for two uses. With classes A then B selected, NiveauSelection takes A's
  // level, which later clicks are tested against, and the session's NiveauCourant takes B's. An
  // empty selection sets the first to 0 and leaves the session's level as it was.
  NiveauSelection = infos.Selection.Nombre() > 0 ? NiveauDeClasse(infos.Selection.Element(1)) : 0;
  // The current class is the one selected last.
  if (infos.Selection.Nombre() > 0)
    SessionPrevision(Contenu().Genre.GetBase()).NiveauCourant = NiveauDeClasse(infos.Selection.Element(infos.Selection.Nombre()));
  // The displays rebuild what they show from the new selection.
  if (Composition() != nullptr) ActualiserAffichages(false, false, 0, 1);
}

void TFichePreparationListeClasse::RecupererClassesPrev() {
  // Read before the transfer, because Actualiser may show the label.
  const bool libelleCache = LabelDateDerniereRecup->isHidden();
  const TResultatRecuperationClasses r =
      RecupererClassesEtServicesPrev(BtnRecupereClassesPrev->Caption().toStdString());
  // Three outcomes: a message is shown and the list stays as it is; a transfer that was not made
  // ends silently; a transfer that was made refreshes the list, the date and the layout.
  if (!r.Message.empty()) {
    (void)AfficherMessage(false, r.Message, {}, 0, MDBOk, this);
    return;
  }
  if (!r.Faite) return;
  Actualiser(0);
  if (libelleCache) Disposer();
}

void EnregistrerFichePreparationListeClasse(std::function<TContexteListeClasses*()> classes,
                                            std::function<TContexteCommandesClasses*()> commandes) {
  // Both sources are copied into the builder and asked at each build, so a window gets the context
  // current at that time. Without commands ActiverEdition is not called.
  EnregistrerClasseFiche(fplClasse, [classes, commandes] {
    TContexteListeClasses* c = classes ? classes() : nullptr;
    // Raised before the window is allocated, as the constructor needs a reference to a real
    // context.
    if (c == nullptr) throw std::runtime_error("liste des classes de la préparation sans base ouverte");
    auto* fiche = new TFichePreparationListeClasse(*c);
    if (TContexteCommandesClasses* k = commandes ? commandes() : nullptr) fiche->ActiverEdition(*k);
    return static_cast<QWidget*>(fiche);
  });
}

void RetirerFichePreparationListeClasse() { RetirerClasseFiche(fplClasse); }

}  // namespace brevanor
