/*
 * Shows and edits a base's set of constraint softenings in a modal window, and supplies the
 * window's model with answers read from the base. The controls hold no state of their own: an
 * event goes through Transmettre to the model, then Afficher copies the whole model back to the
 * controls under the Synchronisation flag. Dessiner must create the model first, because the
 * captions, panels and boxes are built from it. Changes take effect while the window is open, so
 * hideEvent undoes both the model's edits and those kept in Journal unless the window closed with
 * result 1. ExecuterFicheAssouplissements ties these parts together and tells the caller whether
 * the user confirmed.
 */
#include "ui/engine/FicheAssouplissements.h"

#include <QHideEvent>
#include <QPainter>
#include <QResizeEvent>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "model/courses/Ressources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheAssouplissementsParMatiere.h"

namespace brevanor {

// --- The program's answers -------------------------------------------------------------------

bool TDonneesAssouplissementsBase::ViolationsEnregistrees() {
  // Both the evaluation context and its violation manager may be absent; either case answers
  // false, the same as a manager that is not active.
  const TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero);
  const TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  return gestion != nullptr && gestion->EstActif();
}

// The constraint summary is read on the first call and its two useful fields are kept, so the
// later rows cost no second pass. SommaireLu is raised before the reading, so a base without an
// evaluation context is not asked again either. Constraints changed afterwards are not seen by
// this object; ExecuterFicheAssouplissements makes a new one at each opening.
bool TDonneesAssouplissementsBase::ContraintesPresentes(const TLigneContrainte& ligne) {
  if (!SommaireLu) {
    SommaireLu = true;
    TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero);
    if (evaluation != nullptr && evaluation->Services().Contraintes != nullptr) {
      TypeContraintesUtilisees u;
      ContraintesUtilisees(*evaluation->Services().Contraintes, u);
      Drapeaux = u.Drapeaux;
      GenresMatiere = u.GenresContraintesMatiere;
    }
  }
  // FamillePresente takes a whole summary, so one is rebuilt here from the two kept fields; its
  // other fields stay at their defaults.
  TypeContraintesUtilisees u;
  u.Drapeaux = Drapeaux;
  u.GenresContraintesMatiere = GenresMatiere;
  return FamillePresente(u, ligne);
}

std::uint32_t TDonneesAssouplissementsBase::PasParHeure() {
  return GrilleDeNumero(Services.Contexte, Services.Numero).PasParHeure;
}

std::string TDonneesAssouplissementsBase::TexteNombreDePas(std::uint32_t pas) {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(Services.Contexte, static_cast<double>(pas), texte);
  return texte;
}

bool TDonneesAssouplissementsBase::ExisteRelationsAssouplissementType(std::uint8_t type) {
  TNetBase* base = Services.Base();
  return base != nullptr && ExisteRelationDuDiagnostic(base, type);
}

// The help services are optional callbacks: without a title callback the text is empty, and
// Dessiner then sets no tooltip if the model's BulleAide is empty.
std::string TDonneesAssouplissementsBase::TexteAide(const std::string& sujet) {
  return ServicesAide.TitreAide ? ServicesAide.TitreAide(sujet) : std::string();
}

void TDonneesAssouplissementsBase::OuvrirAide(const std::string& sujet) {
  if (ServicesAide.AfficherAide) ServicesAide.AfficherAide(sujet);
}

// Turns a subject constraint's kind into the first softening type of its family. 0 means "no
// type": it comes back for a kind above 5 and for a family without types, and the caller drops
// such records.
std::uint8_t TypeDuGenreContrainteMatiere(std::uint8_t genre) {
  // Kinds 0 to 5 of the subject constraints of classes are the family bits 0 to 5.
  if (genre > 5) return 0;
  const std::vector<std::uint8_t> types = TypesDeFamille(genre);
  return types.empty() ? 0 : types.front();
}

// The base is looked up again at each call instead of being kept as a pointer, so the methods
// below test for null and answer empty or false when the base no longer exists.
TNetBase* TDonneesAssouplissementMatieresBase::Base() const { return Contexte.BaseExistante(Numero); }

// Collects the class constraints that have a softening type, in the order the table is walked. A
// missing base or a missing table gives an empty list.
std::vector<TContrainteMatiereFenetre> TDonneesAssouplissementMatieresBase::ContraintesMatieresClasses() {
  std::vector<TContrainteMatiereFenetre> contraintes;
  TNetBase* base = Base();
  if (base == nullptr || TContrainteMatiereClasse::Table(base) == nullptr) return contraintes;
  (void)TContrainteMatiereClasse::PourChaque(base, 0, [&](std::uint32_t n) {
    TypeContrainteMatiereClasse c;
    // A record that cannot be read gets type 0, like a kind without a softening, so the single
    // test below leaves out both.
    const std::uint8_t type = TContrainteMatiereClasse::Lire(base, n, c) ? TypeDuGenreContrainteMatiere(c.Incompatibilite) : 0;
    // The catalogue's records (class 0) belong to no class.
    if (type != 0 && c.NumeroClasse != 0) contraintes.push_back({c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, type});
    return false;
  });
  return contraintes;
}

bool TDonneesAssouplissementMatieresBase::MatiereDeClasse(std::uint32_t classe, std::uint32_t matiere) {
  TNetBase* base = Base();
  return base != nullptr && TRelationClasseMatiere::Existe(base, classe, matiere);
}

std::string TDonneesAssouplissementMatieresBase::NomClasse(std::uint32_t classe) {
  TNetBase* base = Base();
  return base != nullptr ? TLibellesRessources(base).LibelleRessource(GenreClasse, classe, 6, 2) : std::string();
}

// Subject number 0 stands for no subject and is not looked up; it gives an empty text, as does a
// subject that cannot be read.
std::string TDonneesAssouplissementMatieresBase::CodeMatiere(std::uint32_t matiere) {
  TNetBase* base = Base();
  TypeMatiere m;
  return base != nullptr && matiere != 0 && TMatiere::Lire(base, matiere, m) ? LireTexteCourt(&m.Code) : std::string();
}

std::string TDonneesAssouplissementMatieresBase::LibelleMatiere(std::uint32_t matiere) {
  TNetBase* base = Base();
  TypeMatiere m;
  return base != nullptr && matiere != 0 && TMatiere::Lire(base, matiere, m) ? LireTexteCourt(&m.Libelle)
                                                                             : std::string();
}

// A relation is identified by type, kind, class and subject together; its number is 0 when there
// is none.
bool TDonneesAssouplissementMatieresBase::ExisteRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe,
                                                         std::uint32_t matiere) {
  TNetBase* base = Base();
  return base != nullptr && NumeroRelationAssouplissement(base, type, genre, classe, matiere) != 0;
}

// Sets the relation to the wanted state, present or not, and returns the success reported by the
// call. The result object it may hand back is released here whatever the outcome, so callers get
// only the flag.
bool TDonneesAssouplissementMatieresBase::ModifierRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe,
                                                           std::uint32_t matiere, bool present) {
  TNetBase* base = Base();
  if (base == nullptr) return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = DefinirRelationAssouplissement(base, type, genre, classe, matiere, 0, &resultat, present);
  Liberer(resultat);
  return fait;
}

// --- The form --------------------------------------------------------------------------------

namespace {
using BA = BoiteAssouplissement;

// The designed layout, in client coordinates; the group box's controls in its own.
constexpr int assoupLargeur = 560, assoupMarge = 8, assoupLigne = 20, assoupHauteurRangee = 18;
// The positions below are chained, so a change to one height moves whatever lies under it. The
// inner width is 560 - 2 * 8 - 2 * 12 = 520.
constexpr int assoupGauche = 12, assoupLargeurInterne = assoupLargeur - 2 * assoupMarge - 2 * assoupGauche;
constexpr int assoupHautListe = 64, assoupRangeesListe = 11;
// Each row takes its 18 pixels and one more for the grid line, and the border adds 2: 11 * 19 + 2
// = 211. The list has no scroll bars, so rows beyond the eleventh would need a larger
// assoupRangeesListe.
constexpr int assoupHauteurListe = assoupRangeesListe * (assoupHauteurRangee + 1) + 2;
constexpr int assoupHautSeparateur = assoupHautListe + assoupHauteurListe + 6;
// With the list ending at 275, the separator sits at 281 and the panels at 285; they are 84 high,
// which puts the maximum line at 375 and the group's buttons at 403.
constexpr int assoupHautPanneau = assoupHautSeparateur + 2 + 2, assoupHauteurPanneau = 84;
constexpr int assoupHautMax = assoupHautPanneau + assoupHauteurPanneau + 6;
constexpr int assoupHautBoutonsGroupe = assoupHautMax + 28;
constexpr int assoupHauteurGroupe = assoupHautBoutonsGroupe + 25 + 10;
constexpr int assoupHautBoutons = assoupMarge + assoupHauteurGroupe + assoupMarge;
// The value boxes start at 392 inside their panel and get the remaining 520 - 392 = 128 pixels.
constexpr int assoupColonneBoite = 392, assoupLargeurBoite = assoupLargeurInterne - assoupColonneBoite;

// The names of the parameter panels and of their value boxes, in the rows' order.
constexpr std::array<const char*, 12> assoupPanneaux{
    "PanelAssoupIncompMat", "PanelAssoupSuccMat",     "PanelAssoupMaxHMat",   "PanelAssoupMaxHProf",
    "PanelAssoupMaxHClasse", "PanelAssoupDJT",        "PanelAssoupDJTClasse", "PanelAssoupPLG",
    "PanelAssoupJEGProf",   "PanelAssoupJEGClasse",   "PanelAssoupPoidsPedag", "PanelSansSelection"};
// Indexed by the value of BoiteAssouplissement, as are Boites and the model's own Boites. A new
// box must take the same position in the enumeration and in this array.
constexpr std::array<const char*, NombreBoitesAssouplissement> assoupNomsBoites{
    "ComboBoxIncompMat", "ComboBoxSuccMat", "ComboBoxMaxHMat",    "ComboBoxMaxHProf",   "ComboBoxMaxHClasse",
    "ComboBoxDJT1",      "ComboBoxDJT2",    "ComboBoxDJTClasse1", "ComboBoxDJTClasse2", "ComboBoxPLG",
    "ComboBoxJEGProf",   "ComboBoxJEGClasse", "ComboBoxPoidsPedag"};
constexpr TColor assoupGris = 0x808080;

QString assoupTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVbsSkinButton* assoupBouton(QWidget* parent, const char* nom, QRect zone, const std::string& texte) {
  auto* b = CreerControleNomme<TBVbsSkinButton>(parent, nom, zone);
  b->SetCaption(assoupTexte(texte));
  return b;
}

// The panel's label: its title in bold, its lines in the panel's colour.
TBVLabel* assoupLibelle(QWidget* parent, const std::string& nom, QRect zone, const std::string& texte, bool gras) {
  TBVLabel* l = CreerLibelleFiche(parent, nom.c_str(), zone);
  l->SetCaption(assoupTexte(texte));
  if (gras) {
    // font() gives read-only access, so a copy is changed and set back on the label.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// A memo of explanations, read in the text's colour but taking neither input nor focus.
TBVSkinMemo* assoupMemo(QWidget* parent, const char* nomPanneau, const char* nom, QRect zone, const std::string& texte) {
  // The memo fills a panel of its own, and only the memo is returned. Dessiner gets the panel back
  // through parentWidget(), so the memo must stay a direct child of it.
  auto* panneau = CreerControleNomme<TBVSkinPanel>(parent, nomPanneau, zone);
  panneau->SetBevelOuter(bvNone);
  auto* memo = CreerControleNomme<TBVSkinMemo>(panneau, nom, {0, 0, zone.width(), zone.height()});
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setTextInteractionFlags(Qt::NoTextInteraction);
  memo->setPlainText(assoupTexte(texte));
  return memo;
}

// Brings a combo in line with the model's box. The number of entries is the only test for a
// refill; texts and values are not compared. The index is set after the refill, because emptying
// and filling the combo changes its current entry.
void assoupRemplirBoite(TBVbsSkinComboBox& combo, const TBoiteValeursAssouplissement& boite) {
  if (combo.count() != static_cast<int>(boite.Entrees.size())) {
    combo.Vider();
    for (const auto& [texte, valeur] : boite.Entrees) combo.addItem(assoupTexte(texte), valeur);
  }
  if (combo.currentIndex() != boite.Selection) combo.setCurrentIndex(boite.Selection);
}
}  // namespace

// The base class receives Afficher as its refresh callback. Afficher returns at once as long as
// the body and the model are not there, so an early call does no harm.
TFicheAssouplissements::TFicheAssouplissements(TContexteApplication& contexte, std::int32_t numeroBase,
                                               TJeuDAssouplissements& jeu, IDonneesAssouplissements& donnees,
                                               IDonneesAssouplissementMatieres& matieres)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }), Jeu(jeu), Donnees(donnees), Journal(matieres) {}

TFicheAssouplissements::~TFicheAssouplissements() = default;

TFicheAssouplissements* TFicheAssouplissements::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                      TJeuDAssouplissements& jeu, IDonneesAssouplissements& donnees,
                                                      IDonneesAssouplissementMatieres& matieres, TBVbsSkinData* skin) {
  // Dessiner is given as the drawing step and SkinFenetre is set only on the returned window. The
  // lambda that opens the subject choice reads SkinFenetre when it is called, not when it is
  // created, so it gets this skin.
  auto* f = CreerFenetreMoteur<TFicheAssouplissements, &TFicheAssouplissements::Dessiner>(
      "TFicheAssouplissements", skin, contexte, numeroBase, jeu, donnees, matieres);
  f->SkinFenetre = skin;
  return f;
}

// The single path from a control to the model. Afficher runs after every event, even one that
// changed nothing, so a control the user moved against the model's decision falls back to the
// model's value.
template <class F>
void TFicheAssouplissements::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

void TFicheAssouplissements::Dessiner() {
  setObjectName("FicheAssouplissements");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  // The subject choice runs modally over the journal of this window.
  ModeleFenetre = std::make_unique<TModeleAssouplissements>(
      Jeu, Donnees, [this](std::uint8_t familles) { ExecuterFicheAssouplissementParMatiere(Journal, familles, SkinFenetre); });
  TModeleAssouplissements& m = *ModeleFenetre;
  SetCaption(assoupTexte(m.TitreGroupe));
  // The client size is set before Corps exists; resizeEvent tests for that. The height comes to
  // 454 + 25 + 8 = 487.
  SetClientWidth(assoupLargeur);
  SetClientHeight(assoupHautBoutons + 25 + assoupMarge);

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  GroupBoxViolContrainte = CreerControleNomme<TBVSkinGroupBox>(
      Corps, "GroupBoxViolContrainte", {assoupMarge, assoupMarge, assoupLargeur - 2 * assoupMarge, assoupHauteurGroupe});
  GroupBoxViolContrainte->SetCaption(assoupTexte(m.TitreGroupe));
  QWidget* g = GroupBoxViolContrainte;
  RadioButtonSansAssoup =
      CreerControleNomme<TBVSkinRadioButton>(g, "RadioButtonSansAssoup", {assoupGauche, 20, assoupLargeurInterne, 18});
  RadioButtonSansAssoup->SetCaption(assoupTexte(m.TexteSansAssoup));
  RadioButtonSansAssoup->OnClick = [this](QWidget*) {
    // Only the button that ends up checked speaks to the model. The Synchronisation test keeps a
    // check set by Afficher from being taken for a click and sent back as a new event.
    if (RadioButtonSansAssoup->Checked() && !Synchronisation)
      Transmettre([](TModeleAssouplissements& x) { x.ActiverAssoupSurClick(false); });
  };
  RadioButtonAvecAssoup =
      CreerControleNomme<TBVSkinRadioButton>(g, "RadioButtonAvecAssoup", {assoupGauche, 40, assoupLargeurInterne, 18});
  RadioButtonAvecAssoup->SetCaption(assoupTexte(m.TexteAvecAssoup));
  RadioButtonAvecAssoup->OnClick = [this](QWidget*) {
    if (RadioButtonAvecAssoup->Checked() && !Synchronisation)
      Transmettre([](TModeleAssouplissements& x) { x.ActiverAssoupSurClick(true); });
  };

  const QRect zoneListe(assoupGauche, assoupHautListe, assoupLargeurInterne, assoupHauteurListe);
  // The memo and the list occupy the same rectangle; Afficher shows them according to the model's
  // MemoVisible and ListeVisible.
  MemoSiAssoupsInactifs = assoupMemo(g, "PanelMemoInactifs", "MemoSiAssoupsInactifs", zoneListe, m.TexteMemo);
  PanelMemoInactifs = static_cast<TBVSkinPanel*>(MemoSiAssoupsInactifs->parentWidget());
  ListeContraintes = CreerControleNomme<TZoKStringList>(g, "ListeContraintes", zoneListe);
  ListeContraintes->Editable = false;
  ListeContraintes->SetBorderStyle(bsSingle);
  ListeContraintes->SetScrollBars(ssNone);
  ListeContraintes->SetFixedRows(0);
  ListeContraintes->SetFixedCols(0);
  ListeContraintes->SetZoKOptions(0);
  ListeContraintes->SetDefaultRowHeight(assoupHauteurRangee);
  ListeContraintes->SupprimerColonnes();
  // Column "1" as wide as the lock picture, "2" the rest of the width.
  const int largeurVerrou = ImageParNom("VerrouRouge").width() + 6;
  // The column's name doubles as its number: '1' - '0' gives 1. This holds only for names of one
  // digit. The number is captured by value, so each column's painter keeps its own.
  for (const char* colonne : {"1", "2"})
    ListeContraintes->AjouterColonne(colonne, 100, {}, {},
                                     [this, n = colonne[0] - '0'](TZoKCustomList* l, int, int ligne,
                                                                  TListZoKDrawState etat, TRect& r) {
                                       PeindreCellule(l, n, ligne, etat, r);
                                     });
  ListeContraintes->SetLargeurColonneNommee("1", largeurVerrou);
  ListeContraintes->SetLargeurColonneNommee("2", ListeContraintes->LargeurClient() - largeurVerrou - 1);
  ListeContraintes->SurSelection = [this](QWidget*) {
    // Afficher also moves the selection. Without this return, its ViderSelection would reach the
    // model as "no row" in the middle of the update.
    if (Synchronisation) return;
    // The list counts selected rows from 1 and the model from 0, with -1 for none: the list's row
    // 3 is the model's row 2.
    const int ligne = ListeContraintes->NombreLignesSelectionnees() > 0
                          ? static_cast<int>(ListeContraintes->LigneSelectionnee(1)) - 1
                          : -1;
    Transmettre([ligne](TModeleAssouplissements& x) { x.ListeContraintesSurSelection(ligne); });
  };
  ListeContraintes->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    // The cell's row is already counted from 0 here, unlike the selection's. A release below the
    // last row or outside the cells is ignored.
    const TListCoord cellule = ListeContraintes->PositionCellule(x, y);
    if (cellule.Y >= 0 && cellule.Y < ListeContraintes->RowCount())
      CliquerLigne(cellule.Y, ListeContraintes->NomColonneEnX(x) == "1");
  };
  ListeContraintes->OnDblClick = [this](QWidget*) {
    // No row is passed: the model acts on the row it already holds as selected.
    Transmettre([](TModeleAssouplissements& x) { x.ListeContraintesDblClick(); });
  };

  PanelSeparateur = CreerControleNomme<TBVSkinPanel>(g, "PanelSeparateur",
                                                    {assoupGauche, assoupHautSeparateur, assoupLargeurInterne, 2});
  PanelSeparateur->SetBevelOuter(bvLowered);
  ConstruirePanneaux(g, assoupLargeurInterne);

  LabelMaxContraintes = assoupLibelle(g, "LabelMaxContraintes", {assoupGauche, assoupHautMax + 2, assoupColonneBoite - 8, 18},
                                      m.LabelMaxContraintes, false);
  ComboMaxContraintes = CreerControleNomme<TBVbsSkinComboBox>(
      g, "ComboMaxContraintes", {assoupGauche + assoupColonneBoite, assoupHautMax, 60, assoupLigne});
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
  // filling the box in Afficher cannot loop back into the model.
  QObject::connect(ComboMaxContraintes, &QComboBox::activated, ComboMaxContraintes, [this](int index) {
    Transmettre([index](TModeleAssouplissements& x) { x.ComboMaxContraintesChange(index); });
  });
  BtnValeursStandards = assoupBouton(g, "BtnValeursStandards", {assoupGauche, assoupHautBoutonsGroupe, 150, 25},
                                     m.TexteValeursStandards);
  BtnValeursStandards->OnClick = [this](QWidget*) {
    Transmettre([](TModeleAssouplissements& x) { x.BtnValeursStandardsClick(); });
  };
  BoutonAideAssouplissement = assoupBouton(
      g, "BoutonAideAssouplissement",
      {assoupGauche + assoupLargeurInterne - 25, assoupHautBoutonsGroupe, 25, 25}, {});
  // The picture's strip holds five states: the one on its plate reads on the button's face.
  const QImage aide = ImageParNom("MonsieurFiche");
  BoutonAideAssouplissement->UseSkinSize = false;
  // Each state is a square as wide as the strip is high, so the fourth one starts at three
  // heights. In a strip 20 pixels high, that is columns 60 to 79.
  BoutonAideAssouplissement->SetGlyph(aide.copy(3 * aide.height(), 0, aide.height(), aide.height()));
  BoutonAideAssouplissement->SetNumGlyphs(1);
  if (!m.BulleAide.empty()) BoutonAideAssouplissement->setToolTip(assoupTexte(m.BulleAide));
  BoutonAideAssouplissement->OnClick = [this](QWidget*) {
    Transmettre([](TModeleAssouplissements& x) { x.BoutonAideAssouplissementClick(); });
  };

  BoutonValider = assoupBouton(Corps, "BoutonValider",
                               {assoupLargeur - assoupMarge - 2 * 110 - 8, assoupHautBoutons, 110, 25}, m.TexteValider);
  // Results 1 and 2 matter beyond this window: hideEvent keeps the changes only for 1, and
  // ExecuterFicheAssouplissements returns true only for 1.
  BoutonValider->OnClick = [this](QWidget*) { Fermer(1); };
  BoutonAnnuler = assoupBouton(Corps, "BoutonAnnuler", {assoupLargeur - assoupMarge - 110, assoupHautBoutons, 110, 25},
                               m.TexteAnnuler);
  BoutonAnnuler->Cancel = true;
  BoutonAnnuler->OnClick = [this](QWidget*) { Fermer(2); };

  // The model's first state: the rows present and the set shown.
  m.ActualiserAssouplissements();
  Afficher();
}

// Builds the parameter panels on top of one another, all hidden, so that Afficher only has to show
// the current one. A panel's index is at once its place in assoupPanneaux, in Panneaux and
// LibellesPanneaux, and the model's PanneauCourant.
void TFicheAssouplissements::ConstruirePanneaux(QWidget* parent, int largeur) {
  TModeleAssouplissements& m = *ModeleFenetre;
  const QRect zone(assoupGauche, assoupHautPanneau, largeur, assoupHauteurPanneau);
  for (std::size_t p = 0; p < Panneaux.size(); ++p) {
    TBVSkinPanel* panneau = CreerControleNomme<TBVSkinPanel>(parent, assoupPanneaux[p], zone);
    panneau->SetBevelOuter(bvNone);
    panneau->hide();
    Panneaux[p] = panneau;
    // The part after the common prefix names the labels: "PanelAssoupSuccMat" gives "SuccMat",
    // hence "LabelSuccMat" for the title, then "LabelSuccMat1" and so on for the lines. The panel
    // without selection has another prefix and does not use this value.
    const std::string racine = std::string(assoupPanneaux[p]).substr(std::string_view("PanelAssoup").size());
    if (p == PanneauSansSelection) {
      LibellesPanneaux[p].push_back(
          assoupLibelle(panneau, "LabelSansSelection", {0, 0, largeur, 18}, m.LabelSansSelection, true));
      (void)assoupMemo(panneau, "PanelMemoSansSelection", "MemoSansSelection", {0, assoupLigne, largeur, assoupHauteurPanneau - assoupLigne},
                       m.MemoSansSelection);
      // This panel has no value boxes and no button, only its title and its explanation.
      continue;
    }
    const std::vector<std::string> textes = TModeleAssouplissements::TextesPanneau(p);
    for (std::size_t i = 0; i < textes.size(); ++i) {
      const std::string nom = "Label" + racine + (i == 0 ? std::string() : std::to_string(i));
      // The title may use the full 520 pixels; the lines stop at 384 to leave room for the boxes
      // at 392.
      const int l = i == 0 ? largeur : assoupColonneBoite - 8;
      LibellesPanneaux[p].push_back(
          assoupLibelle(panneau, nom, {0, static_cast<int>(i) * assoupLigne, l, 18}, textes[i], i == 0));
    }
    // The value boxes right of the lines they end: the first on line 2, the second on line 3.
    const std::vector<BA> boites = TModeleAssouplissements::BoitesPanneau(p);
    for (std::size_t i = 0; i < boites.size(); ++i) {
      const BA b = boites[i];
      // Line i starts at i * 20, and a box is raised by 2 to align with its text: the tops are 38
      // for the first box and 58 for the second.
      auto* combo = CreerControleNomme<TBVbsSkinComboBox>(
          panneau, assoupNomsBoites[static_cast<std::size_t>(b)],
          {assoupColonneBoite, (2 + static_cast<int>(i)) * assoupLigne - 2, assoupLargeurBoite, assoupLigne});
      Boites[static_cast<std::size_t>(b)] = combo;
      // The box's identity is captured by value, since b is gone after this pass of the loop; the
      // model needs it to know which value the index belongs to.
      QObject::connect(combo, &QComboBox::activated, combo, [this, b](int index) {
        Transmettre([b, index](TModeleAssouplissements& x) { x.ComboValeurChange(b, index); });
      });
    }
    // Type 0 means that the panel has no choice by subject. The button's top is 59 and its height
    // 22, so it ends at 81, inside the panel's 84.
    if (const std::uint8_t type = TModeleAssouplissements::TypePreciserPanneau(p); type != 0) {
      // 21 and 15 are tested by name and any other type falls to the third button. A further type
      // would need its own case here and in the assignment below, or it would replace
      // ButtonSuccMat.
      const char* nom = type == 21 ? "ButtonMaxHMat" : type == 15 ? "ButtonIncompMat" : "ButtonSuccMat";
      TBVbsSkinButton* b = assoupBouton(panneau, nom, {assoupColonneBoite, 3 * assoupLigne - 1, assoupLargeurBoite, 22},
                                        m.TextePreciser);
      b->setToolTip(assoupTexte(m.BullePreciser));
      b->OnClick = [this, type](QWidget*) {
        Transmettre([type](TModeleAssouplissements& x) { x.ButtonParMatiereClick(type); });
      };
      (type == 21 ? ButtonMaxHMat : type == 15 ? ButtonIncompMat : ButtonSuccMat) = b;
    }
  }
}

// Copies the whole model to the controls and can be called at any time, as the events and the base
// class's callback do. It changes only the controls; the model is read.
void TFicheAssouplissements::Afficher() {
  if (Corps == nullptr || !ModeleFenetre) return;
  TModeleAssouplissements& m = *ModeleFenetre;
  // Raised before the first control is touched and lowered after the last, so that the handlers of
  // the radio buttons and of the list stay silent in between.
  Synchronisation = true;
  RadioButtonAvecAssoup->SetCoche(m.RadioAvecAssoup);
  RadioButtonSansAssoup->SetCoche(!m.RadioAvecAssoup);
  RadioButtonAvecAssoup->setEnabled(m.RadioAvecAssoupActif);
  PanelMemoInactifs->setVisible(m.MemoVisible);
  ListeContraintes->setVisible(m.ListeVisible);
  BtnValeursStandards->setVisible(m.BtnValeursStandardsVisible);
  const int lignes = static_cast<int>(m.LignesContraintes.size());
  if (ListeContraintes->RowCount() != lignes) ListeContraintes->SetRowCount(lignes);
  const int choisie = m.LigneSelectionnee;
  const int affichee = ListeContraintes->NombreLignesSelectionnees() > 0
                           ? static_cast<int>(ListeContraintes->LigneSelectionnee(1)) - 1
                           : -1;
  // The selection is redone only when it differs from the model's, and cleared first so that the
  // old row does not remain selected beside the new one.
  if (affichee != choisie) {
    ListeContraintes->ViderSelection();
    // Back to the list's count from 1: the model's row 0 is selected as 1, while -1 leaves the
    // list without a selection.
    if (choisie >= 0) ListeContraintes->SelectionnerLigne(choisie + 1);
  }
  // The panel of the selected row (or of no row) under the list, while the list shows.
  for (std::size_t p = 0; p < Panneaux.size(); ++p)
    Panneaux[p]->setVisible(m.ListeVisible && static_cast<std::int32_t>(p) == m.PanneauCourant);
  // The panel without selection is left out: it has nothing to grey and keeps its designed colour.
  if (m.PanneauCourant >= 0 && m.PanneauCourant < PanneauSansSelection) {
    const auto p = static_cast<std::size_t>(m.PanneauCourant);
    for (TBVLabel* l : LibellesPanneaux[p]) {
      l->setEnabled(m.PanneauActif);
      l->SetCouleurPolice(m.PanneauActif ? clWindowText : assoupGris);
    }
    // Only the first three panels have a button, and this order must follow that of
    // assoupPanneaux: 0 incompatibilities, 1 successions, 2 hours by subject.
    if (TBVbsSkinButton* preciser = p == 0 ? ButtonIncompMat : p == 1 ? ButtonSuccMat : p == 2 ? ButtonMaxHMat : nullptr)
      preciser->SetEnabled(m.PanneauActif);
  }
  // Boxes of hidden panels are filled too, so a panel is already up to date when its row gets
  // selected. A box that no panel created stays null and is skipped.
  for (std::size_t b = 0; b < Boites.size(); ++b) {
    if (Boites[b] == nullptr) continue;
    assoupRemplirBoite(*Boites[b], m.Boites[b]);
    Boites[b]->setEnabled(m.Boites[b].Active);
  }
  assoupRemplirBoite(*ComboMaxContraintes, m.ComboMaxContraintes);
  ComboMaxContraintes->setEnabled(m.ComboMaxContraintes.Active);
  Synchronisation = false;
  // The labels and locks are not stored in the list but asked of the model at painting time. A
  // softening switched on or off changes no row count, so the repaint must be requested.
  ListeContraintes->update();
  update();
}

// Paints one cell straight from the model: the lock in column 1, the row's label in column 2. It
// leaves without drawing when there is no canvas, no model or a negative row.
void TFicheAssouplissements::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat,
                                            TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || !ModeleFenetre || ligne < 0) return;
  const auto rangee = static_cast<std::size_t>(ligne);
  if (colonne == 1) {
    // The red lock of an inactive softening, centred.
    if (!ModeleFenetre->Verrou(rangee)) return;
    const QImage verrou = ImageParNom("VerrouRouge");
    // Half of the free space goes on each side. The column is made 6 pixels wider than the
    // picture, which leaves 3 on the left when the cell has the column's full width.
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - verrou.width()) / 2, rect.Top + (rect.Hauteur() - verrou.height()) / 2),
                 verrou);
    return;
  }
  // The text takes the highlight colour on a selected row, because the label is drawn without a
  // background of its own.
  p->setPen(VersQColor((etat & gdSelected) != 0 ? clHighlightText : clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 4, 0, assoupTexte(ModeleFenetre->LibelleLigne(rangee)),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Only a click on the lock column toggles the softening; elsewhere in the row, the click has no
// effect beyond the list's own selection.
void TFicheAssouplissements::CliquerLigne(int ligne, bool verrou) {
  if (verrou) Transmettre([ligne](TModeleAssouplissements& x) { x.BasculerAssouplissement(static_cast<std::size_t>(ligne)); });
}

// The result must be set before hide(), because hideEvent reads it to decide between keeping and
// undoing.
void TFicheAssouplissements::Fermer(int resultat) {
  ModalResult = resultat;
  hide();
}

void TFicheAssouplissements::hideEvent(QHideEvent* e) {
  // Hidden without the confirmation: what the window changed is put back.
  if (!Terminee && ModeleFenetre) {
    // Raised before the undo so that it runs once at most, even if the window receives further
    // hide events.
    Terminee = true;
    // Anything but 1 undoes the changes, so a window closed without either button is treated as
    // cancelled.
    if (ModalResult != 1) {
      // The model puts back the softenings and Journal the subject relations changed through the
      // choice by subject; both are needed for a full return. Afficher then shows the restored
      // state.
      ModeleFenetre->Annuler();
      (void)Journal.Annuler();
      Afficher();
    }
  }
  TFenetreCalcul::hideEvent(e);
}

void TFicheAssouplissements::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Resizes can arrive while Dessiner is still setting the client size, before Corps is created.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// Runs the window and returns true only if it was confirmed. False also covers a negative number,
// a base that does not exist and a base without a set of softenings; no window is opened in those
// cases.
bool ExecuterFicheAssouplissements(TApplicationClientServeur& application, TContexteApplication& contexte,
                                   std::int32_t numeroBase, TBVbsSkinData* skin) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  TJeuDAssouplissements* jeu = AssouplissementsDeLaBase(contexte, numeroBase);
  if (jeu == nullptr) return false;
  TServicesApplicationCalcul services(application, contexte, numeroBase);
  // The window receives these local objects by reference, so they must stay alive for the whole
  // modal run, and the window must not be used after this function returns.
  TDonneesAssouplissementsBase donnees(services);
  TDonneesAssouplissementMatieresBase matieres(contexte, numeroBase);
  return ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
           return TFicheAssouplissements::Creer(contexte, numeroBase, *jeu, donnees, matieres, skin);
         }) == 1;
}

}  // namespace brevanor
