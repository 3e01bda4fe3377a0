/*
 * Shows the groups and components of whatever the application's current list holds, in one of two
 * displays chosen by Contexte.GenreListe(). For classes it lists the groups of the selected
 * elements and the components of the groups picked among them; for groups it lists the selected
 * group's components, with a hosted students display beside them when school-life students are on.
 * The widgets and columns are built once at construction; Entrer then shows the panel of the
 * current genre and Actualiser fills it. The lists hold no text of their own: their painters read
 * Groupes, PartiesVS and Composantes row by row, so a table is filled before the row count of its
 * list is set. A change of selection runs a handler that recomputes the chosen items and whatever
 * depends on them, and the two PreResize methods redo the layout.
 */
#include "ui/displays/FicheAffGroupe.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/displays/models/GrilleZoomFenetre.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageEleves.h"

namespace brevanor {

namespace {

// Pixels: fagMarge is the side margin of cell texts, and fagDecalageHaut the vertical offset given
// to data cells; the title cells pass 0 in its place.
constexpr int fagHauteurTitre = 22, fagMarge = 3, fagDecalageHaut = 2;
// The module's own texts of the students column.
constexpr const char* fagNombreEleves = "Nb. élè";
// Both texts are used as they stand, without going through TexteTraduit, and are read as UTF-8
// because of their accents.
constexpr const char* fagAideNombreEleves =
    "Nombre d'élèves appartenant à la composante, pris en compte si l'effectif saisi est vide";

QString fagTexte(const std::string& cle) { return QString::fromStdString(TexteTraduit(cle)); }
std::string fagTraduire(const std::string& cle) { return TexteTraduit(cle); }

// The window of the module (one at a time).
QPointer<TFormAffichageZOK>& fagFenetreModule() {
  // A QPointer goes back to null by itself when the window is destroyed, for instance by its Qt
  // parent, so the static cannot keep a dangling address.
  static QPointer<TFormAffichageZOK> fenetre;
  return fenetre;
}

// The parent widget owns the panel, as it does the titles and lists made below; nothing here has
// to delete them.
TZoKPanel* fagPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

TBVSkinPanelTitre* fagTitre(QWidget* parent, const char* nom, const std::string& cle) {
  auto* t = new TBVSkinPanelTitre(parent);
  t->setObjectName(nom);
  t->SetTypeTitre(TT_Principal);
  t->SetCaption(fagTexte(cle));
  return t;
}

TBVSkinListe* fagListe(QWidget* parent, const char* nom) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName(nom);
  return l;
}

void fagPlacer(QWidget* w, const TRect& r) { w->setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur()); }

// A title-and-list panel laid out over its own size.
void fagDisposerFenetre(QWidget* fenetre, QWidget* titre, QWidget* panneauListe, QWidget* liste) {
  // Both rectangles are in the coordinates of the enclosing window. The list itself sits inside
  // panneauListe, hence its origin at 0,0 and only the size taken from l.
  TRect t, l;
  DispositionTitreEtListe(fenetre->width(), fenetre->height(), fagHauteurTitre, t, l);
  fagPlacer(titre, t);
  fagPlacer(panneauListe, l);
  liste->setGeometry(0, 0, l.Largeur(), l.Hauteur());
}

// The width the columns of a list need (its border included).
int fagLargeurColonnes(const TBVSkinListe* l) {
  // The scroll bar's width is counted even when none is showing, so the panel does not have to
  // widen when rows are added.
  int largeur = 2 * TBVSkinListe::EpaisseurBordureListe() + TBVSkinListe::LargeurAscenseurListe();
  // Columns are numbered from 1 and each visible one takes one pixel more than its width: widths
  // of 92, 96 and 140 add 93 + 97 + 141 = 331 to the border and scroll bar.
  for (int c = 1; c <= l->NombreColonnesNommees(); ++c)
    if (l->ColonneVisibleParNumero(c)) largeur += l->GetLargeurColonne(c) + 1;
  return largeur;
}

// Font and row height are set together, as both come from the same size table and a larger font
// needs taller rows.
void fagPoliceListe(TBVSkinListe* l, int taille, int hauteurLigne) {
  l->ListeInterne()->setFont(PoliceKit("Arial", taille));
  l->ListeInterne()->SetDefaultRowHeight(hauteurLigne);
}

}  // namespace

TFicheAffGroupe::TFicheAffGroupe(IContexteAffGroupe& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte), Groupes(contexte.Base()) {
  // The columns, options and fixed rows follow what the context answers at this moment. The layout
  // methods ask GestionCodeMatiere and ElevesGeres again to reach the same columns, so these
  // answers must not change while the window lives.
  FormCreate();
}

TFicheAffGroupe::~TFicheAffGroupe() {
  LibererAffichageEleves();
  // Cleared only when it designates this window; another window registered since keeps its place.
  if (fagFenetreModule() == this) fagFenetreModule() = nullptr;
}

// Each static_cast selects the right base subobject, whose address can differ from that of the
// window, so obj must be read back as the very interface asked for. A null obj is refused before
// any write, and an unknown identifier leaves *obj null. No reference is counted here.
std::int32_t TFicheAffGroupe::QueryInterface(const TGUID& iid, void** obj) {
  if (obj == nullptr) return E_NOINTERFACE;
  if (iid == IAffichageContainerEleveComposante::IID) {
    *obj = static_cast<IAffichageContainerEleveComposante*>(this);
  } else if (iid == IAffichageContainerEleve::IID) {
    *obj = static_cast<IAffichageContainerEleve*>(this);
  } else if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
  } else {
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}

void TFicheAffGroupe::FormCreate() {
  setObjectName("FicheAffGroupe");
  resize(640, 420);
  TFormAffichageZOK::Enregistrer(fagFenetreModule(), this);
  Groupes.SetMode(ModeGroupesClasses);

  // Display "PARTIE".
  PanelPartiesDeGroupe = fagPanneau(this, "PanelPartiesDeGroupe");
  PanelMessagePartiesDeGroupe = fagPanneau(PanelPartiesDeGroupe, "PanelMessagePartiesDeGroupe");
  PanelMessagePartiesDeGroupe->Caption = fagTexte("FicAffGroupeEtComposanteMessagePartiesDeGroupe");
  PanelFenetrePartiesDeGroupe = fagPanneau(PanelPartiesDeGroupe, "PanelFenetrePartiesDeGroupe");
  TitreListePartiesDeGroupe = fagTitre(PanelFenetrePartiesDeGroupe, "TitreListePartiesDeGroupe",
                                       "FicAffGroupeEtComposanteTitreComposantes");
  PanelListePartiesDeGroupe = fagPanneau(PanelFenetrePartiesDeGroupe, "PanelListePartiesDeGroupe");
  ListePartiesDeGroupe = fagListe(PanelListePartiesDeGroupe, "ListePartiesDeGroupe");
  PanelFenetreEleve = fagPanneau(PanelPartiesDeGroupe, "PanelFenetreEleve");
  // Stays hidden until ActualiserAffichageEleves finds a group whose students can be shown.
  PanelFenetreEleve->hide();

  // Display "GROUPE".
  PanelAffichageGroupeEtPartiesVS = fagPanneau(this, "PanelAffichageGroupeEtPartiesVS");
  BoutonIdentifierGroupes = new TBVbsSkinButton(PanelAffichageGroupeEtPartiesVS);
  BoutonIdentifierGroupes->setObjectName("BoutonIdentifierGroupes");
  // The layout gives its width: the caption's font shrinks to fit, the button does not grow.
  BoutonIdentifierGroupes->SetCharteGraphique(false);
  BoutonIdentifierGroupes->SetCaption(fagTexte("FicAffGroupeEtComposanteIdentifierGroupesSelec"));
  BoutonIdentifierGroupes->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BoutonIdentifierGroupesClick(); }); };
  // Visibility is settled here once; later code changes only the button's enabled state, font and
  // place.
  BoutonIdentifierGroupes->setVisible(Contexte.ManipGroupes());
  PanelMessageGroupeParties = fagPanneau(PanelAffichageGroupeEtPartiesVS, "PanelMessageGroupeParties");
  PanelMessageGroupeParties->Caption = fagTexte("FicAffGroupeEtComposanteMessageGroupeParties");
  PanelFenetreGroupesVS = fagPanneau(PanelAffichageGroupeEtPartiesVS, "PanelFenetreGroupesVS");
  TitreListeGroupeVS = fagTitre(PanelFenetreGroupesVS, "TitreListeGroupeVS", "FicAffGroupeEtComposanteLesGroupes");
  PanelListeGroupesVS = fagPanneau(PanelFenetreGroupesVS, "PanelListeGroupesVS");
  ListeGroupesVS = fagListe(PanelListeGroupesVS, "ListeGroupesVS");
  PanelFenetrePartiesVS = fagPanneau(PanelAffichageGroupeEtPartiesVS, "PanelFenetrePartiesVS");
  TitreListePartiesVS = fagTitre(PanelFenetrePartiesVS, "TitreListePartiesVS", "FicAffGroupeEtComposantePartiesVS");
  PanelListePartiesVS = fagPanneau(PanelFenetrePartiesVS, "PanelListePartiesVS");
  ListePartiesVS = fagListe(PanelListePartiesVS, "ListePartiesVS");

  // Comes after the last list is created, since it adds columns and handlers to all three.
  PreparerColonnesGroupesEtComposantes();
  // Both displays start hidden; Entrer shows the one that matches the genre of the current list.
  PanelPartiesDeGroupe->hide();
  PanelAffichageGroupeEtPartiesVS->hide();
}

// Computed afresh at each call, so a layout follows the current width and height levels and the
// large-font setting.
TTaillesAffGroupe TFicheAffGroupe::Tailles() const {
  return TaillesAffGroupe(Disposition.NiveauLargeur, Disposition.NiveauHauteur, Contexte.GrandePolice(),
                          Contexte.ElevesVieScolaire());
}

// Common painter of the data cells of the three lists. The background is the selection colour for
// a selected row, the list's own colour outside consultation mode, and white otherwise; the text
// is white on a selected row and black elsewhere.
void TFicheAffGroupe::PeindreCellule(TZoKCustomList* liste, int, int, std::uint8_t etat, TRect& rect,
                                     const QString& texte, bool gras, bool droite) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // The painter is the list's and serves the other cells too: without the save and restore pair,
  // bold or white text would carry over to them.
  p->save();
  const bool selectionnee = (etat & gdSelected) != 0;
  TColor fond = 0xFFFFFF;
  if (selectionnee)
    fond = liste->CouleurSelection();
  else if (!Contexte.ModeConsultation())
    fond = TBVSkinListe::CouleurFondSkinListe(liste);
  p->fillRect(VersQRect(rect), VersQColor(fond));
  QFont f = p->font();
  f.setBold(gras);
  p->setFont(f);
  p->setPen(VersQColor(selectionnee ? TColor{0xFFFFFF} : TColor{0}));
  // DT_NOPREFIX keeps an ampersand in a name as a plain character instead of turning it into an
  // underline mark.
  const int format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | (droite ? DT_RIGHT : 0);
  DessinerTexteCelluleSansFond(*p, rect, fagMarge, fagDecalageHaut, texte, format);
  p->restore();
}

void TFicheAffGroupe::PreparerColonnesGroupesEtComposantes() {
  const bool consultation = Contexte.ModeConsultation();
  // The title cells: a blank and the translated key, bold and centred.
  const auto titre = [](const std::string& cle) {
    // Translated once, when the column is built, and kept by value in the painter, which outlives
    // this method.
    const QString texte = " " + fagTexte(cle);
    return [texte](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& rect) {
      QPainter* p = liste->Canevas();
      if (p == nullptr) return;
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      p->setPen(VersQColor(liste->CouleurTexteFixe()));
      DessinerTexteCelluleSansFond(*p, rect, fagMarge, 0, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      p->restore();
    };
  };
  using TTexte = QString (TFicheAffGroupe::*)(const std::string&, int) const;
  using TGras = bool (TFicheAffGroupe::*)(int) const;
  // Builds the painter of one named column from the method that gives its text and, if there is
  // one, the method that says whether the row is bold; a null gras means normal weight throughout.
  // The captures are by value because the list calls the painter long after this method has
  // returned.
  const auto cellule = [this](std::string nom, TTexte texte, TGras gras, bool droite) {
    return [this, nom, texte, gras, droite](TZoKCustomList* liste, int c, int r, TListZoKDrawState etat, TRect& rect) {
      // Fixed rows hold the titles and, in the components list, the creation row; the text methods
      // know only data rows.
      if (r < liste->FixedRows()) return;
      PeindreCellule(liste, c, r, etat, rect, (this->*texte)(nom, r), gras != nullptr && (this->*gras)(r), droite);
    };
  };
  // Installs the help of the title cells. The pairs are copied into the handler, and a column
  // without a pair gets an empty hint.
  const auto hint = [](TBVSkinListe* l, std::vector<std::pair<std::string, std::string>> aides) {
    l->ListeInterne()->ShowZoKHint = true;
    l->OnZoKHint = [l, aides](QWidget*, int colonne, int ligne) -> QString {
      if (ligne >= l->FixedRows()) return {};
      // The event counts columns from 0 and the list counts displayed columns from 1. Going
      // through the name keeps the help right when a column is absent: without the code column,
      // the second place displayed is column "3" and gets the hint of "3".
      const std::string nom = l->GetNomColonneAffichee(colonne + 1);
      for (const auto& [c, cle] : aides)
        if (c == nom) return fagTexte(cle);
      return {};
    };
  };

  // The groups of the selected classes.
  TBVSkinListe* g = ListeGroupesVS;
  // Several rows can be picked outside consultation mode because identifying groups needs two of
  // them.
  g->SetZoKOptions(consultation ? TZoKOptions{} : static_cast<TZoKOptions>(AvecMultiSelec));
  // The widths given here and below are starting values; the PreResize methods replace them by
  // name with those of Tailles().
  g->AjouterColonne("1", 92, {}, {}, cellule("1", &TFicheAffGroupe::TexteGroupeVS, &TFicheAffGroupe::GroupeVSGras, false),
                    {}, titre("FicAffGroupeEtComposanteNom"));
  // The same test guards the width of column "2" in the layout, which would otherwise name a
  // column that was not created.
  if (Contexte.GestionCodeMatiere())
    g->AjouterColonne("2", 96, {}, {}, cellule("2", &TFicheAffGroupe::TexteGroupeVS, nullptr, false), {},
                      titre("FicAffGroupeEtComposanteCode"));
  g->AjouterColonne("3", 140, {}, {}, cellule("3", &TFicheAffGroupe::TexteGroupeVS, nullptr, false), {},
                    titre("FicAffGroupeEtComposanteLibelle"));
  hint(g, {{"1", "FicAffGroupeEtComposanteHintNomGroupe"},
           {"2", "FicAffGroupeEtComposanteHintIDMatiereGroupe"},
           {"3", "FicAffGroupeEtComposanteHintMatiereGroupe"}});
  g->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { GererSelectionListeGroupesDeLaClasse(); }); };

  // The components of the chosen groups.
  TBVSkinListe* v = ListePartiesVS;
  v->SetZoKOptions(TZoKOptions{});
  v->AjouterColonne("1", 42, {}, {}, cellule("1", &TFicheAffGroupe::TextePartieVS, &TFicheAffGroupe::PartieVSGras, false),
                    {}, titre("FicAffGroupeEtComposanteClasse"));
  v->AjouterColonne("2", 42, {}, {}, cellule("2", &TFicheAffGroupe::TextePartieVS, &TFicheAffGroupe::PartieVSGras, false),
                    {}, titre("FicAffGroupeEtComposantePartition"));
  v->AjouterColonne("3", 42, {}, {}, cellule("3", &TFicheAffGroupe::TextePartieVS, &TFicheAffGroupe::PartieVSGras, false),
                    {}, titre("FicAffGroupeEtComposantePartie"));
  v->AjouterColonne("4", 42, {}, {}, cellule("4", &TFicheAffGroupe::TextePartieVS, &TFicheAffGroupe::PartieVSGras, true),
                    {}, titre("FicAffGroupeEtComposanteEff"));
  v->ListeInterne()->ShowZoKHint = true;
  // Does not use the shared hint helper because this list also answers on its data rows: the title
  // row explains the headcount column only, and a component row gives back the text of the cell.
  v->OnZoKHint = [this](QWidget*, int colonne, int ligne) -> QString {
    if (ligne < ListePartiesVS->FixedRows())
      return ListePartiesVS->GetNomColonneAffichee(colonne + 1) == "4"
                 ? fagTexte("FicAffGroupeEtComposanteHintEffPartie")
                 : QString();
    return ListePartiesVSSurAccederHint(colonne + 1, ligne);
  };

  // The components of the selected group: the title row and, outside consultation, the
  // creation row.
  TBVSkinListe* k = ListePartiesDeGroupe;
  TZoKOptions options = static_cast<TZoKOptions>(AvecCreation | AvecSuppression | AvecModification);
  // Consultation mode removes creation and deletion from the options; the modification option
  // stays, still subject to the request handler installed at the end.
  if (consultation) options = static_cast<TZoKOptions>(options & ~(AvecCreation | AvecSuppression));
  k->SetZoKOptions(options);
  // Outside consultation the title is row 0, the creation row is row 1 and the first component is
  // row 2; in consultation the first component is row 1. Row arithmetic therefore goes through
  // FixedRows() and not through a constant.
  k->SetFixedRows(consultation ? 1 : 2);
  k->ListeInterne()->LibelleCreationCourt = fagTexte("FicAffGroupeEtComposanteAjouterCourt");
  k->ListeInterne()->LibelleCreationLong = fagTexte("FicAffGroupeEtComposanteAjouterLong");
  // Remains empty in consultation mode, so column "1" then has no edit callback.
  TRappelEdition ajouter;
  if (!consultation) {
    k->ListeInterne()->Editable = true;
    ajouter = [this](TZoKCustomList*, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
      bool accepte = true;
      // Set before the row test, so that leaving early also tells the list not to go on.
      continuer = false;
      // Only the creation row adds; a component row has nothing to edit in place.
      if (ligne != ListePartiesDeGroupe->FixedRows() - 1) return;
      ProtegerGestionnaire([&] { AjouterComposantes(accepte, continuer); });
    };
    // Deletion and the label of a dragged row are wired outside consultation mode only, along with
    // the creation row.
    k->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { ListePartiesDeGroupeSurSuppression(); }); };
    k->SurAccederInfoFantome = [this](QWidget*, int, int ligne) { return ListePartiesDeGroupeSurAccederInfoFantome(ligne); };
  }
  k->AjouterColonne("1", 242, {}, ajouter, cellule("1", &TFicheAffGroupe::TexteComposante, nullptr, false), {},
                    titre("FicAffGroupeEtComposanteNom"));
  k->AjouterColonne("2", 42, {}, {}, cellule("2", &TFicheAffGroupe::TexteComposante, nullptr, true), {},
                    titre("FicAffGroupeEtComposanteEff"));
  // Column "3" shows the number EffectifCalcule counts, whereas column "2" shows the headcount
  // given by the component itself. It exists only when students are managed, a test repeated by
  // the layout.
  if (Contexte.ElevesGeres()) {
    // The number of students linked to the component.
    k->AjouterColonne("3", 42, {}, {}, cellule("3", &TFicheAffGroupe::TexteComposante, nullptr, true), {},
                      [](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& rect) {
                        // Written out instead of using the titre helper, which would pass the text
                        // to the translation as a key.
                        QPainter* p = liste->Canevas();
                        if (p == nullptr) return;
                        p->save();
                        QFont f = p->font();
                        f.setBold(true);
                        p->setFont(f);
                        p->setPen(VersQColor(liste->CouleurTexteFixe()));
                        DessinerTexteCelluleSansFond(*p, rect, fagMarge, 0, " " + QString::fromUtf8(fagNombreEleves),
                                                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                        p->restore();
                      });
  }
  hint(k, {{"2", "FicAffGroupeEtComposanteHintEffPartieDeGroupe"}});
  k->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { GererSelectionListePartiesDeGroupes(); }); };
  if (Contexte.ElevesGeres()) {
    // Wraps the handler that hint(k) has just installed: column "3" answers with its own text and
    // the rest goes to the copy. The order matters, as calling hint afterwards would overwrite
    // this handler, and copying before it would miss the help of column "2".
    const auto aide = k->OnZoKHint;
    k->OnZoKHint = [this, aide](QWidget* w, int colonne, int ligne) -> QString {
      if (ligne < ListePartiesDeGroupe->FixedRows() && ListePartiesDeGroupe->GetNomColonneAffichee(colonne + 1) == "3")
        return QString::fromUtf8(fagAideNombreEleves);
      return aide(w, colonne, ligne);
    };
  }
  // Notes whether the press fell on the creation row; AjouterComposantes passes that on to the
  // selection dialog.
  k->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    ListePartiesDeGroupeMouseDown(ListePartiesDeGroupe->CelluleAuPoint(x, y, ListePartiesDeGroupe->CalculerInfosDessin()).Y);
  };
  // The three lists share one answer for creation, deletion and modification, as it rests on the
  // mode and the selected groups and not on the row.
  const auto requete = [this](QWidget*, TListCoord) { return ListeSurRequeteEdition(); };
  for (TBVSkinListe* l : {g, v, k}) {
    l->SurRequeteCreation = requete;
    l->SurRequeteSuppression = requete;
    l->SurRequeteModification = requete;
    l->SetOrdreColonne(1, 1);
  }
}

// ---- Entry, exit, refresh

void TFicheAffGroupe::Entrer() {
  // Other list genres show neither panel, and Actualiser does nothing for them either.
  if (Contexte.GenreListe() == GenreListeAffGroupeClasses) EntreeGroupesEtPartiesVS();
  if (Contexte.GenreListe() == GenreListeAffGroupeGroupes) PanelPartiesDeGroupe->show();
  Actualiser(0);
}

void TFicheAffGroupe::Sortir() {
  PartiesVS.clear();
  // The genre is read at the time of leaving, so Sortir must run while the list is still of the
  // genre that was entered; otherwise the panel on screen would not be the one hidden.
  if (Contexte.GenreListe() == GenreListeAffGroupeClasses) SortieGroupesEtPartiesVS();
  if (Contexte.GenreListe() == GenreListeAffGroupeGroupes) SortieComposanteDeGroupe();
}

QWidget* TFicheAffGroupe::ControlePrincipal() {
  if (Contexte.GenreListe() == GenreListeAffGroupeGroupes) return PanelPartiesDeGroupe;
  if (Contexte.GenreListe() == GenreListeAffGroupeClasses) return PanelAffichageGroupeEtPartiesVS;
  // Null for a list genre this window does not handle; the caller has to expect it.
  return nullptr;
}

void TFicheAffGroupe::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Only the width is imposed; the height stays as the caller set it.
  taille.setWidth(LargeurNecessaireAffGroupe(Contexte.GenreListe(), disposition.NiveauLargeur));
}

// The two lists and the message exclude each other: the message takes their place when nothing is
// selected in the list of classes.
void TFicheAffGroupe::AfficherFenetresVS(bool avecSelection) {
  PanelFenetreGroupesVS->setVisible(avecSelection);
  PanelFenetrePartiesVS->setVisible(avecSelection);
  PanelMessageGroupeParties->setVisible(!avecSelection);
}

void TFicheAffGroupe::EntreeGroupesEtPartiesVS() {
  PanelAffichageGroupeEtPartiesVS->show();
  const bool selection = Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses) != 0;
  // The groups come before the selection handler, which turns selected rows into group numbers by
  // reading the table filled here.
  if (selection) RemplirListeGroupesVS(2);
  AfficherFenetresVS(selection);
  if (selection)
    GererSelectionListeGroupesDeLaClasse();
  else
    Groupes.ViderTables();
  // Laid out in every case, because RemplirListeGroupesVS does so only when the number of rows
  // changes.
  PanelAffichageGroupeEtPartiesVSPreResize();
}

void TFicheAffGroupe::SortieGroupesEtPartiesVS() {
  PanelAffichageGroupeEtPartiesVS->hide();
  PanelMessageGroupeParties->hide();
  // The parent panel is already hidden, so this shows nothing now; it resets the lists to visible
  // and the message to hidden for the next entry.
  PanelFenetreGroupesVS->show();
  PanelFenetrePartiesVS->show();
  PartiesVS.clear();
}

void TFicheAffGroupe::LibererAffichageEleves() {
  // Makes the method harmless when called again, as it can be by leaving the display and then
  // destroying the window.
  if (Eleves.isNull()) return;
  TFicheAffEleves* e = Eleves;
  // Forgotten before it is reset, so that anything called back during Reinitialiser already finds
  // no hosted display.
  Eleves = nullptr;
  e->Reinitialiser();
  // Freed once the events under way are done, never under its own handler.
  e->deleteLater();
}

void TFicheAffGroupe::SortieComposanteDeGroupe() {
  LibererAffichageEleves();
  Composantes.clear();
  PanelPartiesDeGroupe->hide();
}

void TFicheAffGroupe::Actualiser(std::uint8_t) {
  // The option is not used: each refresh is complete, and Entrer and the identification button get
  // the same treatment.
  if (Contexte.GenreListe() == GenreListeAffGroupeClasses) {
    // Uses the groups chosen at the previous pass, or empties the list when no class is selected.
    // With a selection, GererSelectionListeGroupesDeLaClasse below rebuilds Choisis and fills the
    // components again from it.
    RemplirListePartiesVS(2);
    RemplirListeGroupesVS(2);
    const bool selection = Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses) != 0;
    AfficherFenetresVS(selection);
    if (selection)
      GererSelectionListeGroupesDeLaClasse();
    else
      Groupes.ViderTables();
  } else if (Contexte.GenreListe() == GenreListeAffGroupeGroupes) {
    // The components first, since this resets Groupe and the chosen component, from which
    // RessourceDesignee answers the students display.
    ActualiserListeComposantes(2);
    ActualiserAffichageEleves();
  }
}

// ---- Display "GROUPE"

void TFicheAffGroupe::RemplirListeGroupesVS(int mode) {
  // Data rows shown until now, compared below with the new number.
  const int avant = ListeGroupesVS->RowCount() - ListeGroupesVS->FixedRows();
  const std::uint32_t n = Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses);
  std::vector<std::uint32_t> elements;
  for (std::uint32_t i = 0; i < n; ++i) elements.push_back(i);
  // Reset and then overwritten by each accepted element, so with several elements the last one
  // stays. That is enough for PartieVSGras, which reads it only when a single element is selected.
  Classe = 0;
  // Each element's resource; its class becomes the current class.
  Groupes.Remplir(elements, [this](std::uint32_t e, std::uint8_t& genre, std::uint32_t& numero) {
    if (!Contexte.RessourceElementAffichage(GenreListeAffGroupeClasses, e, genre, numero)) return false;
    // A class counts as itself and a class part through the class it belongs to; returning false
    // turns down an element of another genre or without a resource.
    if (genre == GenreClasse) Classe = numero;
    else if (genre == GenrePartieDeClasse) Classe = TAccesPartiesDeClasse::GetClasse(Contexte.Base(), numero);
    else return false;
    return true;
  }, 0);
  // With nothing selected the list is empty whatever the table contains.
  const int nombre = n == 0 ? 0 : static_cast<int>(Groupes.NombreGroupes());
  // A different count means the selected ranks may designate other groups, so the selection is
  // dropped: going from 5 groups to 4, rank 5 would have none. With an equal count the selection
  // is kept.
  if (nombre != avant) ListeGroupesVS->ViderSelection();
  ListeGroupesVS->InitialiserLignes(nombre, mode, 0);
  if (nombre != avant) PanelAffichageGroupeEtPartiesVSPreResize();
}

void TFicheAffGroupe::RemplirListePartiesVS(int mode) {
  if (Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses) != 0)
    PartiesVS = PartiesDesGroupesAffGroupe(Contexte.Base(), Choisis);
  else
    PartiesVS.clear();
  // The row count is taken from PartiesVS just after it is filled, so each data row has its entry;
  // LignePartieVS answers null for any other row.
  ListePartiesVS->InitialiserLignes(static_cast<int>(PartiesVS.size()), mode, 0);
}

void TFicheAffGroupe::GererSelectionListeGroupesDeLaClasse() {
  // Emptied first because the loop below adds the chosen groups to it again; without this, groups
  // no longer chosen would stay selected in the groups display.
  ViderSelectionGenre(GenreListeAffGroupeGroupes);
  ListePartiesVS->ViderSelection();
  const int n = ListeGroupesVS->NombreLignesSelectionnees();
  Choisis.clear();
  // The components are shown only when the timetable resource is a class; in the other cases
  // Choisis stays empty and the panel is hidden.
  if (n > 0 && Contexte.GenreRessourceEmploiDuTemps() == GenreClasse) {
    // Selected rows are numbered from 1 and give a rank that is also counted from 1, as
    // GroupeDeRang expects. A rank without a group is skipped, so Choisis can be shorter than the
    // selection.
    for (int i = 1; i <= n; ++i) {
      TypeAffichageGroupeDeRessource g;
      if (Groupes.GroupeDeRang(ListeGroupesVS->LigneSelectionnee(i), g))  // the kit keeps ranks below the fixed rows
        Choisis.push_back(g.Numero);
    }
    // An extracted chosen group is selected in the groups display too.
    TypeInfosListe& groupes = SelectionsParGenre()[GenreListeAffGroupeGroupes];
    for (const std::uint32_t g : Choisis) {
      std::uint32_t element = 0;
      // Tested from left to right: the group must be extracted, the conversion function must be
      // installed, and it must find the element. If one fails, the group stays in Choisis but is
      // not selected in the other display.
      if (EstExtraitGenre(Contexte.Base(), GenreGroupe, g) && groupes.ElementDeRessource &&
          groupes.ElementDeRessource(static_cast<std::int32_t>(g), GenreGroupe, g, element, GenreGroupe))
        (void)groupes.Selection.Ajouter(element);
    }
    RemplirListePartiesVS(2);
    PanelFenetrePartiesVS->show();
  } else {
    PartiesVS.clear();
    // No rows, in step with the table just emptied.
    ListePartiesVS->InitialiserLignes(0, 2, 0);
    PanelFenetrePartiesVS->hide();
  }
  if (Contexte.ManipGroupes())
    BoutonIdentifierGroupes->SetEnabled(BoutonIdentifierActifAffGroupe(Choisis.size(), Contexte.ModeConsultation()));
  // The title: the one selected element's name, or the selection's.
  const std::uint32_t elements = Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses);
  std::string nom;
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  // Elements are counted from 0, so 0 is the single selected one. With several elements, or a
  // resource that cannot be found, nom stays empty and the title is made from the count.
  if (elements == 1 && Contexte.RessourceElementAffichage(GenreListeAffGroupeClasses, 0, genre, numero))
    nom = genre == GenrePartieDeClasse ? TAccesPartiesDeClasse::GetNomFormate(Contexte.Base(), numero, 0)
                                       : TAccesClasses::GetNom(Contexte.Base(), numero);
  TitreListeGroupeVS->SetCaption(QString::fromStdString(TitreGroupesVS(elements, nom, fagTraduire)));
  // Bold type depends on the selection and on Classe, which can change while the number of rows
  // does not; both lists are therefore redrawn explicitly.
  ListeGroupesVS->Invalidate();
  ListePartiesVS->Invalidate();
}

void TFicheAffGroupe::BoutonIdentifierGroupesClick() {
  // Exactly two groups are needed, as both positions of Choisis are read below; the test does not
  // rely on the button's enabled state.
  if (Choisis.size() != 2 || Contexte.ModeConsultation()) return;
  // The operation shows its own messages.
  (void)IdentifierGroupes(Contexte.Base(), Choisis[0], TypeDomaineHebdomadaire::AnneeEntiere(), Choisis[1]);
  // Done whatever the operation returned, so the lists reflect the base after a refusal as after a
  // success.
  Actualiser(1);
}

// With one fixed row, row 1 gives index 0 and row 0 gives -1, hence null. The pointer leads into
// PartiesVS and is lost as soon as that table is filled again.
const TypeAffichageComposantesDeGroupe* TFicheAffGroupe::LignePartieVS(int ligne) const {
  const int i = ligne - ListePartiesVS->FixedRows();
  return i < 0 || i >= static_cast<int>(PartiesVS.size()) ? nullptr : &PartiesVS[static_cast<std::size_t>(i)];
}

QString TFicheAffGroupe::TexteGroupeVS(const std::string& colonne, int ligne) const {
  TypeAffichageGroupeDeRessource g;
  // Ranks start at 1: the first row below the fixed ones gives rank 1. A row without a group gives
  // an empty text.
  if (!Groupes.GroupeDeRang(static_cast<std::uint32_t>(ligne - ListeGroupesVS->FixedRows() + 1), g)) return {};
  if (colonne == "1") return QString::fromStdString(g.Nom);
  if (colonne == "2") return QString::fromStdString(g.CodeMatiere);
  if (colonne == "3") return QString::fromStdString(g.LibelleMatiere);
  return {};
}

bool TFicheAffGroupe::GroupeVSGras(int ligne) const {
  // Marks the groups common to the whole selection. With a single element the mark would tell
  // nothing apart, so at least two are required.
  return Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses) > 1 &&
         Groupes.GroupeCommunALaSelection(static_cast<std::uint32_t>(ligne - ListeGroupesVS->FixedRows() + 1));
}

QString TFicheAffGroupe::TextePartieVS(const std::string& colonne, int ligne) const {
  const TypeAffichageComposantesDeGroupe* k = LignePartieVS(ligne);
  if (k == nullptr) return {};
  TNetBase* base = Contexte.Base();
  if (colonne == "1") return QString::fromStdString(k->GetNomClasse(base));
  if (colonne == "2") return QString::fromStdString(k->GetNomPartition(base));
  if (colonne == "3") return QString::fromStdString(k->GetNomPartie(base));
  if (colonne == "4") return QString::fromStdString(k->GetEffectif(base));
  return {};
}

bool TFicheAffGroupe::PartieVSGras(int ligne) const {
  const TypeAffichageComposantesDeGroupe* k = LignePartieVS(ligne);
  // Marks the components that belong to the one selected class, among those that its groups take
  // from other classes.
  return k != nullptr && Contexte.NombreElementsSelectionnes(GenreListeAffGroupeClasses) == 1 &&
         ClasseComposanteAffGroupe(Contexte.Base(), *k) == Classe;
}

QString TFicheAffGroupe::ListePartiesVSSurAccederHint(int colonne, int ligne) const {
  // Only the class, partition and part columns repeat their text as a hint; the headcount in
  // column 4 does not.
  if (LignePartieVS(ligne) == nullptr || colonne < 1 || colonne > 3) return {};
  return TextePartieVS(std::to_string(colonne), ligne);
}

// ---- Display "PARTIE"

std::vector<TElementAffGroupe> TFicheAffGroupe::SelectionGroupes() const {
  // Elements the context cannot resolve are left out, so the result may hold fewer entries than
  // the selection count.
  std::vector<TElementAffGroupe> selection;
  const std::uint32_t n = Contexte.NombreElementsSelectionnes(GenreListeAffGroupeGroupes);
  for (std::uint32_t i = 0; i < n; ++i) {
    TElementAffGroupe e;
    if (Contexte.ElementGroupe(i, e)) selection.push_back(e);
  }
  return selection;
}

void TFicheAffGroupe::ActualiserListeComposantes(int mode) {
  const std::vector<TElementAffGroupe> selection = SelectionGroupes();
  // Decides from the selection and the previous choice which of the message, the window and the
  // list to show. Its answer is written back to the members, so the chosen component cannot
  // outlive the group it was picked in.
  const TEtatComposantesAffGroupe e = EtatComposantesAffGroupe(selection, GenreChoisi, NumeroChoisi);
  Groupe = e.Groupe;
  GenreChoisi = e.GenreComposante;
  NumeroChoisi = e.NumeroComposante;
  PanelMessagePartiesDeGroupe->setVisible(e.Message);
  PanelFenetrePartiesDeGroupe->setVisible(e.Fenetre);
  TitreListePartiesDeGroupe->setVisible(e.Liste);
  PanelListePartiesDeGroupe->setVisible(e.Liste);
  if (e.Liste) {
    QString titre;
    Titre(QString::fromStdString(TAccesGroupes::GetNom(Contexte.Base(), Groupe)), 1, QString(), titre);
    TitreListePartiesDeGroupe->SetCaption(titre);
    // Filled before the rows are announced, because drawing them reads this table.
    Composantes = ComposantesDuGroupeAffGroupe(Contexte.Base(), Groupe);
    ListePartiesDeGroupe->InitialiserLignes(static_cast<int>(Composantes.size()), mode, 0);
    GererSelectionListePartiesDeGroupes();
  } else {
    Composantes.clear();
    ListePartiesDeGroupe->InitialiserLignes(0, mode, 0);
  }
  ListePartiesDeGroupe->ViderSelection();
  PanelPartiesDeGroupePreResize();
}

void TFicheAffGroupe::ActualiserAffichageEleves() {
  // A zero group means there is no group whose students can be shown; the display is then freed
  // and its panel hidden.
  const std::uint32_t groupe = GroupeElevesAffGroupe(SelectionGroupes());
  if (Contexte.ElevesVieScolaire() && groupe != 0) {
    Groupe = groupe;
    // An existing display is kept and refreshed; a new one is created only when none is hosted.
    if (!Eleves.isNull()) {
      Eleves->Actualiser(1);
    } else if (TFicheAffEleves* e = Contexte.CreerAffichageEleves(*this)) {
      // The provider and the host panel are set before the first refresh, so that it already finds
      // both. Contexte may also return null, in which case Eleves stays null and the layout
      // reserves no room for students.
      Eleves = e;
      e->Fournisseur = this;
      e->Heberger(PanelFenetreEleve);
      e->Actualiser(1);
    }
    PanelFenetreEleve->show();
  } else {
    PanelFenetreEleve->hide();
    LibererAffichageEleves();
  }
  // The presence of the students display changes how the window is shared out, so the layout comes
  // last.
  PanelPartiesDeGroupePreResize();
}

bool TFicheAffGroupe::RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) {
  // A chosen component takes precedence over the group that contains it. With neither, the method
  // returns false and ressource is 0.
  if (NumeroChoisi != 0) {
    ressource = NumeroChoisi;
    genre = GenreChoisi;
    return true;
  }
  ressource = Groupe;
  genre = GenreGroupe;
  return Groupe != 0;
}

void TFicheAffGroupe::GererSelectionListePartiesDeGroupes() {
  // Back to no component first: without a selected row, or with a row outside the table,
  // RessourceDesignee then falls back on the group.
  GenreChoisi = GenreClasse;
  NumeroChoisi = 0;
  // Turns a selected rank, counted from 1, into a row: with two fixed rows, rank 1 gives row 1 + 2
  // - 1 = 2, which LigneComposante maps to index 0.
  if (ListePartiesDeGroupe->NombreLignesSelectionnees() > 0)
    if (const TypeAffichageComposantesDeGroupe* k =
            LigneComposante(static_cast<int>(ListePartiesDeGroupe->LigneSelectionnee(1)) + ListePartiesDeGroupe->FixedRows() - 1)) {
      GenreChoisi = k->Genre;
      NumeroChoisi = k->Numero;
    }
  // The resource designated to the students display has just changed, so it must read it again.
  if (Contexte.ElevesVieScolaire() && !Eleves.isNull()) Eleves->Actualiser(1);
}

// Fixed rows and rows past the end give null. The pointer leads into Composantes and must not be
// kept across a refill.
const TypeAffichageComposantesDeGroupe* TFicheAffGroupe::LigneComposante(int ligne) const {
  const int i = ligne - ListePartiesDeGroupe->FixedRows();
  return i < 0 || i >= static_cast<int>(Composantes.size()) ? nullptr : &Composantes[static_cast<std::size_t>(i)];
}

QString TFicheAffGroupe::TexteComposante(const std::string& colonne, int ligne) const {
  const TypeAffichageComposantesDeGroupe* k = LigneComposante(ligne);
  if (k == nullptr) return {};
  TNetBase* base = Contexte.Base();
  if (colonne == "1")
    return QString::fromStdString(k->Genre == GenreClasse ? k->GetNomClasse(base)
                                                           : TAccesPartiesDeClasse::GetNomFormate(base, k->Numero, 3));
  if (colonne == "2") return QString::fromStdString(k->GetEffectif(base));
  if (colonne == "3") return QString::number(EffectifCalcule(base, k->Genre, k->Numero));
  return {};
}

void TFicheAffGroupe::ListePartiesDeGroupeMouseDown(int ligne) {
  // Outside consultation, with two fixed rows, the creation row is row 1. The last test rules out
  // the title row 0, which FixedRows() - 1 would designate if there were a single fixed row.
  ClicCreation = !Contexte.ModeConsultation() && ligne == ListePartiesDeGroupe->FixedRows() - 1 && ligne > 0;
}

bool TFicheAffGroupe::ListeSurRequeteEdition() const {
  return EditionPermiseAffGroupe(Contexte.ModeConsultation(), SelectionGroupes());
}

void TFicheAffGroupe::AjouterComposantes(bool& accepte, bool& continuer) {
  // continuer becomes true again only once components have been added and the list refreshed;
  // every earlier return leaves it false.
  continuer = false;
  if (Contexte.ModeConsultation() || Groupe == 0) {
    accepte = false;
    return;
  }
  // Tested before the dialog opens, so the user is not asked for a choice that would then be
  // refused.
  if (grillezoom::GroupeNonEditable(Contexte.Base(), Groupe)) {
    (void)AfficherMessage(false, TexteTraduit("FicAffGroupeEtComposanteGroupeNonEditable"),
                          TexteTraduit("FicAffGroupeEtComposanteTitreGroupeNonEditable"), 0, MDBOk, this);
    accepte = false;
    return;
  }
  // The dialog opens beside the list.
  const QPoint origine = ListePartiesDeGroupe->mapToGlobal(QPoint(0, 0));
  const TRect ecran{origine.x(), origine.y(), origine.x() + ListePartiesDeGroupe->width(),
                    origine.y() + ListePartiesDeGroupe->height()};
  TEnsemblesComposantes choix;
  // The rectangle is in screen coordinates, which the dialog needs to place itself beside the
  // list. An answer other than 1 gives up the addition without touching the group.
  const int r = Contexte.ChoisirComposantes(ecran, Groupe, ClicCreation, choix);
  if (r != 1) {
    accepte = false;
    return;
  }
  ClicCreation = false;
  // A confirmed but empty choice changes nothing: accepte keeps the caller's value and the list is
  // not refreshed.
  if (choix.Classes.empty() && choix.Parties.empty()) return;
  TComposantesGroupe operations(Contexte.Base(), Contexte.ServicesComposantes(), Contexte.MoteurComposantes());
  // Two separate answers: the returned value says whether to go on, and accepte whether the
  // addition is taken. The list is rebuilt only when both are true.
  if (!operations.AjouterComposantesAuGroupe(choix, Groupe, accepte)) return;
  if (accepte) {
    ActualiserListeComposantes(2);
    continuer = true;
  }
}

void TFicheAffGroupe::ListePartiesDeGroupeSurSuppression() {
  if (ListePartiesDeGroupe->NombreLignesSelectionnees() == 0) return;
  // Only the first selected row is handled, with the same rank-to-row conversion as in
  // GererSelectionListePartiesDeGroupes.
  const TypeAffichageComposantesDeGroupe* k =
      LigneComposante(static_cast<int>(ListePartiesDeGroupe->LigneSelectionnee(1)) + ListePartiesDeGroupe->FixedRows() - 1);
  if (k == nullptr || Groupe == 0) return;
  // Copied out because k points into Composantes, which the refresh below replaces.
  const std::uint8_t genre = k->Genre;
  const std::uint32_t numero = k->Numero;
  TComposantesGroupe(Contexte.Base(), Contexte.ServicesComposantes(), Contexte.MoteurComposantes())
      .SupprimerRelationComposanteGroupe(genre, numero, Groupe);
  ActualiserListeComposantes(2);
}

QString TFicheAffGroupe::ListePartiesDeGroupeSurAccederInfoFantome(int ligne) const {
  const TypeAffichageComposantesDeGroupe* k = LigneComposante(ligne);
  // The fixed rows have no component and so give an empty label.
  if (k == nullptr) return {};
  return QString::fromStdString(
      TLibellesRessources(Contexte.Base()).LibelleAffichageRessource(k->Genre, k->Numero, nullptr, {}, false, 0, 0));
}

// ---- Layout

void TFicheAffGroupe::PanelAffichageGroupeEtPartiesVSPreResize() {
  // Fonts and column widths come first: fagLargeurColonnes adds up the widths just set, and the
  // split between the two windows depends on the result.
  const TTaillesAffGroupe t = Tailles();
  fagPoliceListe(ListeGroupesVS, t.Police, t.HauteurLigne);
  fagPoliceListe(ListePartiesVS, t.Police, t.HauteurLigne);
  ListeGroupesVS->SetLargeurColonneNommee("1", t.GroupeNom);
  if (Contexte.GestionCodeMatiere()) ListeGroupesVS->SetLargeurColonneNommee("2", t.GroupeCode);
  ListeGroupesVS->SetLargeurColonneNommee("3", t.GroupeLibelle);
  ListePartiesVS->SetLargeurColonneNommee("1", t.PartieClasse);
  ListePartiesVS->SetLargeurColonneNommee("2", t.PartiePartition);
  ListePartiesVS->SetLargeurColonneNommee("3", t.PartiePartie);
  ListePartiesVS->SetLargeurColonneNommee("4", t.PartieEffectif);
  QWidget* panneau = PanelAffichageGroupeEtPartiesVS;
  panneau->setGeometry(0, 0, width(), height());
  // The message covers the whole window, as it replaces the lists and is never shown with them.
  PanelMessageGroupeParties->setGeometry(0, 0, width(), height());
  const TDispositionGroupesVS d =
      DispositionGroupesVS(width(), height(), fagLargeurColonnes(ListeGroupesVS), fagLargeurColonnes(ListePartiesVS));
  fagPlacer(PanelFenetreGroupesVS, d.Groupes);
  fagPlacer(PanelFenetrePartiesVS, d.Parties);
  fagPlacer(BoutonIdentifierGroupes, d.Bouton);
  const QString legende = BoutonIdentifierGroupes->Caption();
  // The size is chosen by measuring the caption in the real font, through the function passed
  // here, against the width the layout allows the button.
  const int taille = TaillePoliceBoutonIdentifier(d.Bouton.Largeur(), [&](int points) {
    return QFontMetrics(PoliceKit("Arial", points)).horizontalAdvance(legende);
  });
  BoutonIdentifierGroupes->SetButtonFont(PoliceKit("Arial", taille));
  // Placed again after the font change, so that the layout's rectangle has the last word on the
  // button's geometry.
  fagPlacer(BoutonIdentifierGroupes, d.Bouton);
  // After the two windows are placed, since the title and list are laid out from the current width
  // and height of their window.
  fagDisposerFenetre(PanelFenetreGroupesVS, TitreListeGroupeVS, PanelListeGroupesVS, ListeGroupesVS);
  fagDisposerFenetre(PanelFenetrePartiesVS, TitreListePartiesVS, PanelListePartiesVS, ListePartiesVS);
}

void TFicheAffGroupe::PanelPartiesDeGroupePreResize() {
  const TTaillesAffGroupe t = Tailles();
  fagPoliceListe(ListePartiesDeGroupe, t.Police, t.HauteurLigne);
  ListePartiesDeGroupe->SetLargeurColonneNommee("1", t.ComposanteNom);
  ListePartiesDeGroupe->SetLargeurColonneNommee("2", t.ComposanteEffectif);
  // Same condition as for the creation of column "3"; its width also counts in the total measured
  // below.
  if (Contexte.ElevesGeres()) ListePartiesDeGroupe->SetLargeurColonneNommee("3", t.ComposanteEleves);
  PanelPartiesDeGroupe->setGeometry(0, 0, width(), height());
  PanelMessagePartiesDeGroupe->setGeometry(0, 0, width(), height());
  // Room is set aside for students only while a display is really hosted, so Eleves can be used in
  // the block below.
  const TDispositionPartiesDeGroupe d = DispositionPartiesDeGroupe(
      width(), height(), fagLargeurColonnes(ListePartiesDeGroupe), Contexte.ElevesVieScolaire() && !Eleves.isNull());
  fagPlacer(PanelFenetrePartiesDeGroupe, d.Composantes);
  if (d.AvecEleves) {
    fagPlacer(PanelFenetreEleve, d.Eleves);
    // The hosted display's main control fills the students panel.
    if (QWidget* principal = Eleves->ControlePrincipal())
      principal->setGeometry(0, 0, PanelFenetreEleve->width(), PanelFenetreEleve->height());
  }
  fagDisposerFenetre(PanelFenetrePartiesDeGroupe, TitreListePartiesDeGroupe, PanelListePartiesDeGroupe,
                     ListePartiesDeGroupe);
}

// Only the display of the current genre is laid out again; the other is laid out when it is next
// entered, so its old size does no harm.
void TFicheAffGroupe::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  if (Contexte.GenreListe() == GenreListeAffGroupeClasses) PanelAffichageGroupeEtPartiesVSPreResize();
  if (Contexte.GenreListe() == GenreListeAffGroupeGroupes) PanelPartiesDeGroupePreResize();
}

}  // namespace brevanor
