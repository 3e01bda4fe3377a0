/*
 * Shows the parts and groups of the selected student in two one-column lists under a title, and
 * lets the user take the student out of a part. Actualiser drives everything: it recomputes
 * Contenu from the current base, student and group kind, then chooses which lists or sentences are
 * visible and lays them out. The painters and the selection handler read rows back from Contenu by
 * index, so the lists and Contenu must always be filled together. Selecting a part stores its
 * number in PartieSelectionnee, which in turn opens or closes deletion. The window reaches the
 * program only through its context object, which the registration at the end supplies.
 */
#include "ui/sheets/students/PartiesGroupesEleve.h"

#include <QPainter>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "kernel/Traduire.h"
#include "model/courses/LiensPersonnes.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "app/windows/ApplicationZOK.h"
#include "ui/resources/PeintresListes.h"

namespace brevanor {

namespace {

// Index of the student entry in the table returned by SelectionsParGenre.
constexpr std::uint8_t pgfGenreEleves = 4;
// The column width is only a starting value: PanelPartiePreResize stretches each column to the
// free width of its list.
constexpr int pgfHauteurTitre = 20, pgfLargeurColonne = 175;
// These names identify the columns again when their width is set, so creation and layout must use
// the same constants.
const char* const pgfColonnePartie = "ColClasseNom";
const char* const pgfColonneGroupe = "ColGroupeNom";

// ApplicationKit() is called in this file only once this test has passed.
bool pgfKitActif() { return ContexteKit() != nullptr && EtatAffichages().Application != nullptr; }

QString pgfTexte(const std::string& s) { return QString::fromStdString(s); }

// The title painters' view: the program's column catalogue under the current work group kind.
class TTitresPartiesEleve : public IContextePeintresListes {
 public:
  // The group kind comes through a function, asked at each title painting, so the titles follow a
  // change of kind without the columns being rebuilt.
  explicit TTitresPartiesEleve(std::function<std::uint8_t()> groupe) : Groupe(std::move(groupe)) {}
  ICatalogueColonnes& Catalogue() override {
    // Without a registered catalogue the object's own empty one is returned, so the painters
    // always get a valid reference.
    ICatalogueColonnes* c = CatalogueColonnesListes();
    return c != nullptr ? *c : Vide;
  }
  std::uint8_t ModeAffichageCourant() override { return Groupe(); }
  bool GestionCivilite() override { return FonctionnaliteBaseCourante("GestionCivilite"); }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t m) override { return std::to_string(m); }

 private:
  std::function<std::uint8_t()> Groupe;
  TCatalogueColonnesMemoire Vide;
};

TBVSkinListe* pgfListe(QWidget* parent, const char* nom) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName(nom);
  l->SetZoKOptions(static_cast<TZoKOptions>(0));
  // The one fixed row carries the column title; this is why grid rows and content indexes differ
  // by one.
  l->SetFixedRows(1);
  l->SetScrollBars(ssVertical);
  return l;
}

TBVSkinPanelTitre* pgfTitre(QWidget* parent) {
  auto* t = new TBVSkinPanelTitre(parent);
  t->SetTypeTitre(TT_Principal);
  return t;
}

// The index in the contents of a list's grid row (-1 for the title row).
int pgfIndex(const TZoKCustomList& liste, int ligne) { return static_cast<int>(PositionDeLigneGrille(liste, ligne)) - 1; }

// A QPointer goes back to null by itself when the window is destroyed, so the registered instance
// never dangles.
QPointer<TFormAffichageZOK>& pgfInstance() {
  static QPointer<TFormAffichageZOK> instance;
  return instance;
}

}  // namespace

// ---- The program's answers

std::uint32_t IContextePartiesEleve::EleveSelectionne() {
  // Gives 0 when there is no kit context or nothing is selected. With several students selected
  // the first one counts: a selection of 12 and 15 gives 12.
  if (ContexteKit() == nullptr) return 0;
  const TypeInfosListe& infos = SelectionsParGenre()[pgfGenreEleves];
  return infos.Selection.Nombre() > 0 ? infos.Selection.Elements()[0] : 0;
}
bool IContextePartiesEleve::Consultation() { return pgfKitActif() && ApplicationKit().ModeConsultation(); }
std::uint8_t IContextePartiesEleve::TypeGroupe() { return 0; }
std::uint8_t IContextePartiesEleve::GenreAffichage() { return ContexteKit() != nullptr ? GenreAffichageCourant() : 0; }
bool IContextePartiesEleve::GrandesPolices() { return pgfKitActif() && ApplicationKit().GrandesPolices(); }
void IContextePartiesEleve::ActualiserListeEleves() {
  if (pgfKitActif()) ActualiserAffichages(true, false, 0);
}

// ---- The window

TFicheAffLstParties::TFicheAffLstParties(IContextePartiesEleve& contexte, QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelPartie(new TBVSkinPanel(this)),
      PanelNomEleve(pgfTitre(PanelPartie)),
      PanelTitrePartie(pgfTitre(PanelPartie)),
      PanelTitreGroupe(pgfTitre(PanelPartie)),
      PanelListePartie(new TBVSkinPanel(PanelPartie)),
      PanelListeGroupe(new TBVSkinPanel(PanelPartie)),
      ListePartie(pgfListe(PanelListePartie, "ListePartie")),
      ListeGroupe(pgfListe(PanelListeGroupe, "ListeGroupe")),
      LabelCommentairePartie(new TBVLabel(PanelListePartie)),
      LabelCommentaireGroupe(new TBVLabel(PanelListeGroupe)),
      LabelCommentaire(new TBVLabel(PanelPartie)),
      Contexte(contexte) {
  // The initialisers use PanelPartie, PanelListePartie and PanelListeGroupe as parents. Members
  // are built in the order of their declaration in the class, not of this list, so these panels
  // must stay declared before the widgets placed in them.
  TFormAffichageZOK::Enregistrer(pgfInstance(), this);
  PanelPartie->BevelOuter = bvNone;
  PanelTitrePartie->SetCaption(pgfTexte(TraduireOuCle("FicAffLstPartiesPartiesDeLEleve")));
  PanelTitreGroupe->SetCaption(pgfTexte(TraduireOuCle("FicAffLstPartiesGroupesDeLEleve")));
  // Both title painters capture this shared pointer, which keeps the object alive as long as the
  // columns hold their painters.
  auto titres = std::make_shared<TTitresPartiesEleve>([this] { return TypeGroupeCourant(); });
  // The parts: deletion outside consultation only (then offered while a part is selected); no
  // creation row, so the parts' change action is not offered.
  ListePartie->AjouterColonne(
      pgfColonnePartie, pgfLargeurColonne, {}, {},
      [this](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) { PeindrePartie(l, r, rect); }, {},
      [titres](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
        DessinerTitreColonneClasses(*titres, l, c, r, rect);
      });
  ListeGroupe->AjouterColonne(
      pgfColonneGroupe, pgfLargeurColonne, {}, {},
      [this](TZoKCustomList* l, int, int r, TListZoKDrawState etat, TRect& rect) {
        PeindreGroupe(l, r, rect, (etat & gdSelected) != 0);
      },
      {},
      [titres](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
        DessinerTitreColonneGroupes(*titres, l, c, r, rect);
      });
  // The mode at construction decides whether these handlers exist. The request tests the mode
  // again at each call, so a window built outside consultation stops offering deletion if the mode
  // changes later.
  if (!Contexte.Consultation()) {
    ListePartie->SurRequeteSuppression = [this](QWidget*, TListCoord) { return !Contexte.Consultation() && PartieSelectionnee != 0; };
    ListePartie->SurSuppression = [this](QWidget*) { ListePartieSurSuppression(); };
    ListePartie->SurAccederInfoFantome = [this](QWidget*, int, int) {
      return pgfTexte(TAccesPartiesDeClasse::GetNomFormate(Contexte.Base(), PartieSelectionnee, 0));
    };
  }
  // Set in every mode: selecting a part stays possible in consultation, where SuppressionPermise
  // keeps deletion closed.
  ListePartie->SurSelection = [this](QWidget*) { ListePartieSurSelection(); };
  // The groups list is read-only: a selection is emptied at once.
  ListeGroupe->SurSelection = [this](QWidget*) {
    ListeGroupe->ViderSelection();
    ListeGroupe->Invalidate();
  };
  PanelPartie->hide();
}

TFicheAffLstParties::~TFicheAffLstParties() = default;

QWidget* TFicheAffLstParties::ControlePrincipal() { return PanelPartie; }

void TFicheAffLstParties::Entrer() {
  Actif = true;
  Actualiser(0);
}

// The lists keep their row counts here; the painters check each index against the emptied
// contents, so a late repaint draws nothing.
void TFicheAffLstParties::Sortir() {
  Contenu = {};
  PartieSelectionnee = 0;
  Actif = false;
}

// Only the width is asked for, according to the width level of the layout; the height is left at
// 0.
void TFicheAffLstParties::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille = QSize(LargeurNecessairePartiesEleve(disposition.NiveauLargeur), 0);
}

void TFicheAffLstParties::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class places the window first, because the layout that follows reads the resulting
  // size of PanelPartie.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  PanelPartiePreResize();
}

void TFicheAffLstParties::Actualiser(std::uint8_t) {
  // Everything but the name title is hidden first, so the branches below only have to show what
  // applies and nothing remains from the previous student.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelTitrePartie, PanelTitreGroupe, PanelListePartie, PanelListeGroupe,
                                                   LabelCommentaire, LabelCommentairePartie, LabelCommentaireGroupe,
                                                   ListePartie, ListeGroupe})
    w->hide();
  TNetBase* base = Contexte.Base();
  const std::uint8_t typeGroupe = TypeGroupeCourant();
  Contenu = CalculerPartiesGroupesEleve(base, Contexte.EleveSelectionne(), FormatPartiesEleve(typeGroupe, Contexte.GenreAffichage()));
  // The number belongs to the former contents; kept, it would let a deletion act on a part that is
  // no longer selected on screen.
  PartieSelectionnee = 0;
  SuppressionPermise(false);
  // The title is either a translation key or a ready text, and only the first goes through
  // translation.
  PanelNomEleve->SetCaption(pgfTexte(Contenu.TitreEstCle ? TraduireOuCle(Contenu.Titre) : Contenu.Titre));
  if (!Contenu.CleCommentaire.empty()) {
    LabelCommentaire->SetCaption(pgfTexte(TraduireOuCle(Contenu.CleCommentaire)));
    LabelCommentaire->show();
  }
  // Without lists, only the name title and the general comment, if there is one, stay visible.
  if (Contenu.AvecListes) {
    PanelTitrePartie->show();
    PanelListePartie->show();
    // The list and its sentence share one panel, so exactly one of them is shown.
    if (Contenu.ClasseAvecParties) {
      ListePartie->InitialiserLignes(static_cast<int>(Contenu.Parties.size()), 0, 0);
      ListePartie->ViderSelection();
      ListePartie->show();
    } else {
      LabelCommentairePartie->SetCaption(pgfTexte(TraduireOuCle("FicAffLstPartiesPasDeParties")));
      LabelCommentairePartie->show();
    }
    // The row count is set even for zero groups, so that the hidden list does not keep the rows of
    // the former student.
    ListeGroupe->InitialiserLignes(static_cast<int>(Contenu.Groupes.size()), 0, 0);
    ListeGroupe->ViderSelection();
    PanelTitreGroupe->show();
    PanelListeGroupe->show();
    if (!Contenu.Groupes.empty()) {
      ListeGroupe->show();
    } else {
      LabelCommentaireGroupe->SetCaption(pgfTexte(TraduireOuCle("FicAffLstPartiesPasDeGroupe")));
      LabelCommentaireGroupe->show();
    }
  }
  // Layout comes after the captions are set, since the heights of the labels are taken from their
  // text.
  PanelPartiePreResize();
  ListePartie->Invalidate();
  ListeGroupe->Invalidate();
}

// The group kind of the display's own work group wins; the context answers when there is no
// display or its group is of another class.
std::uint8_t TFicheAffLstParties::TypeGroupeCourant() {
  auto* g = Affichage != nullptr ? dynamic_cast<TGroupeDeTravailApp*>(Affichage->GroupeDeTravail()) : nullptr;
  return g != nullptr ? g->TypeGroupe : Contexte.TypeGroupe();
}

void TFicheAffLstParties::PanelPartiePreResize() {
  const TDispositionPartiesEleve d = DisposerPartiesEleve(PanelPartie->width(), PanelPartie->height(), pgfHauteurTitre);
  PanelNomEleve->setGeometry(VersQRect(d.NomEleve));
  PanelTitrePartie->setGeometry(VersQRect(d.TitrePartie));
  PanelListePartie->setGeometry(VersQRect(d.ListePartie));
  PanelTitreGroupe->setGeometry(VersQRect(d.TitreGroupe));
  PanelListeGroupe->setGeometry(VersQRect(d.ListeGroupe));
  // Both lists get the same treatment: fill the panel, stretch the column, and centre the sentence
  // that replaces the list.
  for (auto [panneau, liste, commentaire, colonne] :
       {std::tuple{PanelListePartie, ListePartie, LabelCommentairePartie, pgfColonnePartie},
        std::tuple{PanelListeGroupe, ListeGroupe, LabelCommentaireGroupe, pgfColonneGroupe}}) {
    liste->setGeometry(0, 0, panneau->width(), panneau->height());
    liste->SetLargeurColonneNommee(colonne, std::max(0, liste->LargeurLibrePourColonneNommee(colonne)));
    const int h = commentaire->sizeHint().height();
    // Centred vertically with a margin of 2 on each side: in a panel 200 wide and 100 high, a
    // label 16 high goes to top 42 with width 196. The width never falls below 0 in a very narrow
    // panel.
    commentaire->setGeometry(2, (panneau->height() - h) / 2, std::max(0, panneau->width() - 4), h);
  }
  const int h = LabelCommentaire->sizeHint().height();
  LabelCommentaire->setGeometry(5, d.HautCommentaire, std::max(0, PanelPartie->width() - 10), h);
}

void TFicheAffLstParties::PeindrePartie(TZoKCustomList* liste, int ligne, const TRect& rect) {
  QPainter* p = liste->Canevas();
  const int i = pgfIndex(*liste, ligne);
  // The title row gives -1, and a row beyond the contents can be asked for after Sortir; both are
  // left unpainted.
  if (p == nullptr || i < 0 || static_cast<std::size_t>(i) >= Contenu.Parties.size()) return;
  const TLignePartieEleve& l = Contenu.Parties[static_cast<std::size_t>(i)];
  p->save();
  QFont f = p->font();
  // Header rows are white bold on grey; the other rows are parts, in italics, indented and marked
  // with a coloured square.
  if (l.EstEntete) {
    p->fillRect(VersQRect(rect), VersQColor(clGray));
    f.setBold(true);
    p->setFont(f);
    p->setPen(VersQColor(clWhite));
    DessinerTexteCelluleSansFond(*p, rect, 2, 0, pgfTexte(l.Nom), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  } else {
    f.setItalic(true);
    p->setFont(f);
    p->setPen(VersQColor(liste->LigneEstSelectionnee(ligne) ? clHighlightText : clWindowText));
    // The leading spaces leave room for the square drawn next, which covers 5 by 7 pixels starting
    // 10 pixels from the left edge.
    DessinerTexteCelluleSansFond(*p, rect, 2, 0, pgfTexte("      " + l.Nom), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    p->fillRect(rect.Left + 10, rect.Top + 5, 5, 7, VersQColor(l.CouleurParDefaut ? clFuchsia : clLime));
  }
  p->restore();
}

void TFicheAffLstParties::PeindreGroupe(TZoKCustomList* liste, int ligne, const TRect& rect, bool selectionnee) {
  QPainter* p = liste->Canevas();
  const int i = pgfIndex(*liste, ligne);
  if (p == nullptr || i < 0 || static_cast<std::size_t>(i) >= Contenu.Groupes.size()) return;
  p->save();
  // The background is painted here only outside consultation and for unselected rows; otherwise
  // what the list has already drawn stays.
  if (!Contexte.Consultation() && !selectionnee) p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  QFont f = p->font();
  f.setBold(true);
  f.setPointSize(Contexte.GrandesPolices() ? 8 : 7);
  p->setFont(f);
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, pgfTexte("  " + Contenu.Groupes[static_cast<std::size_t>(i)].Nom),
                               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  p->restore();
}

// Changes the deletion bit alone and keeps the other options of the list. Consultation mode
// overrides the request.
void TFicheAffLstParties::SuppressionPermise(bool permise) {
  const TZoKOptions o = ListePartie->ZoKOptions();
  const bool avec = permise && !Contexte.Consultation();
  ListePartie->SetZoKOptions(avec ? (o | AvecSuppression) : static_cast<TZoKOptions>(o & ~AvecSuppression));
}

void TFicheAffLstParties::ListePartieSurSelection() {
  // Rows are counted from 1 and contents from 0: selected row 3 gives index 2. No selection gives
  // -1.
  const int i = ListePartie->NombreLignesSelectionnees() > 0
                    ? static_cast<int>(ListePartie->LigneSelectionnee(1)) - 1
                    : -1;
  PartieSelectionnee = PartieDeLigne(Contenu.Parties, i);
  // A result of 0 means no part to delete, so deletion is closed again when the selection moves to
  // such a row.
  SuppressionPermise(PartieSelectionnee != 0);
}

void TFicheAffLstParties::ListePartieSurSuppression() {
  TNetBase* base = Contexte.Base();
  const std::uint32_t eleve = Contexte.EleveSelectionne();
  if (PartieSelectionnee == 0 || base == nullptr || Contexte.Consultation()) return;
  // The relation is looked up before the question is asked, so the user is not asked to confirm
  // when the student is not linked to the part.
  if (TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, PartieSelectionnee, eleve) != 0 &&
      AfficherMessage(true, TraduireOuCle("WinEleveSupprimerEleveDeLaPartie"), {}, 0, MDBYes | MDBNo) == mrYes) {
    std::string refus;
    // The removal reports its reason through refus; a failure without a text is passed over
    // without a message.
    if (!RetirerEleveDePartie(base, eleve, PartieSelectionnee, GestionParEleveDeBase(base), refus) && !refus.empty())
      (void)AfficherMessage(false, refus, {}, 0, MDBOk);
  }
  // Both refreshes run whatever the outcome, even after a No, so the screen shows the stored state
  // again. Actualiser also resets PartieSelectionnee, so it must come after the removal.
  Contexte.ActualiserListeEleves();
  Actualiser(0);
}

// ---- Registration

namespace {

class TContextePartiesEleveProgramme : public IContextePartiesEleve {
 public:
  std::function<TNetBase*()> Source;
  TNetBase* Base() override { return Source ? Source() : nullptr; }
};

// One static object serves all the windows, so the reference given to each of them stays valid
// after the factory has returned.
TContextePartiesEleveProgramme& pgfContexte() {
  static TContextePartiesEleveProgramme c;
  return c;
}

}  // namespace

void EnregistrerFicheAffLstParties(std::function<TNetBase*()> base) {
  // The source is a function, called again at each access, so a window follows the base currently
  // open rather than the one open at registration. A second registration replaces the source for
  // existing windows too.
  pgfContexte().Source = base;
  EnregistrerClasseFiche("TFicheAffLstParties", [] {
    // The base is checked when a window is created, not at registration, which may therefore
    // happen before any base is open.
    if (pgfContexte().Base() == nullptr) throw std::runtime_error("parties de l'élève sans base ouverte");
    return static_cast<QWidget*>(new TFicheAffLstParties(pgfContexte()));
  });
}

// Only the class name is withdrawn; the source stays in the context, so windows already built can
// still reach their base.
void RetirerFicheAffLstParties() { RetirerClasseFiche("TFicheAffLstParties"); }

}  // namespace brevanor
