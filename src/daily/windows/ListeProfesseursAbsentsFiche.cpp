/*
 * Joins a teacher list to the services and sort state that all the teacher lists share, and adds
 * menus under two of its titles. Installer saves the shared sort criterion, imposes its own,
 * rebuilds the columns, and publishes the list in the base's context once the rest is done.
 * Detacher withdraws it first, then gives the criterion back, so the two calls work as a pair. A
 * press on a title goes from the mouse handler to one of two replaceable callbacks, which by
 * default refill the program's data pop-up and pass the chosen item to a main window method.
 */
#include "daily/windows/ListeProfesseursAbsentsFiche.h"

#include <QAction>
#include <QMenu>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FicheGlobale.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/members/models/ListesClassesGroupes.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {

// The name column's criterion: the sort the list imposes while it is shown.
std::uint8_t lpaCritereNom() {
  return CritereDeColonne(*MembreFicheListe(ClasseFicheListeAbsenceProfesseurs), "ColProfNom");
}

// The program's data pop-up rebuilt as the session periods' menu; its items go to the main
// window's choice of the session period when the main window is the main screen.
void lpaOuvrirMenuDonnees(const std::vector<TEntreeMenuPeriodesSession>& entrees, const QPoint& coin,
                          void (TEcranPrincipal::*choix)(QAction*)) {
  // Each cast gives null when the running object is of another class. Without the program's
  // application there is no pop-up to fill, so nothing opens. With another main window the menu
  // still opens, but its items do nothing.
  auto* application = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante());
  TFicheGlobale* globale = application != nullptr ? application->FicheGlobale() : nullptr;
  if (globale == nullptr) return;
  auto* ecran = dynamic_cast<TEcranPrincipal*>(application->FenetrePrincipale());
  TBVSkinPopupMenu& menu = globale->PopUpDonnees();
  // Both menus use this one pop-up, so it has to be refilled before each opening. The pointer to
  // member is the sole difference between them.
  RemplirMenuPeriodesSession(menu, entrees, [ecran, choix](QAction* item) {
    if (ecran != nullptr) (ecran->*choix)(item);
  });
  menu.Popup(coin.x(), coin.y());
}

void lpaOuvrirMenuPeriodes(const std::vector<TEntreeMenuPeriodesSession>& entrees, const QPoint& coin) {
  lpaOuvrirMenuDonnees(entrees, coin, &TEcranPrincipal::MenuPeriodeSessionClick);
}

// The same pop-up as the families menu, its items choosing the main window's family.
void lpaOuvrirMenuFamilles(const std::vector<TEntreeMenuPeriodesSession>& entrees, const QPoint& coin) {
  lpaOuvrirMenuDonnees(entrees, coin, &TEcranPrincipal::MenuFamilleClick);
}

}  // namespace

// The order of the table is the order of the columns. Numbers are looked up by name in the
// teachers' column table, so a name here must exist there. Without civility, nine of the ten
// entries remain and the name column comes first.
std::vector<TColonneListeMembre> ColonnesListeAbsenceProfesseurs(bool avecCivilite) {
  struct TColonne {
    const char* Nom;
    int Largeur;
    const char* Aide;
  };
  static constexpr TColonne colonnes[] = {
      {"ColProfCiv", 42, "FicListeAbsenceProfesseurHintCivilite"},
      {"ColProfNom", 92, "FicListeAbsenceProfesseurHintNom"},
      {"ColProfPrenom", 92, "FicListeAbsenceProfesseurHintPrenom"},
      {"ColProfOcc", 42, "FicListeAbsenceProfesseurHintOccupation"},
      {"ColProfAbs", 42, "FicListeAbsenceProfesseurHintDemiJourLibre"},
      {"ColProfRempPotentiel", 42, "FicListeAbsenceProfesseurHintRemplacant"},
      {"ColProfHeuresP1", 42, "FicListeAbsenceProfesseurHintHeuresP1"},
      {"ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal"},
      {ColonneFamillesListeAbsenceProfesseurs, 92, "FicListeProfesseurHintFamille"},
      {ColonneConseilsListeAbsenceProfesseurs, 42, "FicListeProfesseurHintCNS"},
  };
  std::vector<TColonneListeMembre> r;
  for (const TColonne& c : colonnes) {
    // The string_view makes this a comparison of text; two const char* would be compared by
    // address.
    if (!avecCivilite && std::string_view(c.Nom) == "ColProfCiv") continue;
    r.push_back({static_cast<std::int32_t>(NumeroColonne(TTableColonnes::Professeurs, c.Nom)), c.Largeur, {c.Aide}});
  }
  return r;
}

namespace {

std::vector<TColonneFicheListe> lpaColonnes(bool avecCivilite) {
  std::vector<TColonneFicheListe> r;
  for (const TColonneListeMembre& c : ColonnesListeAbsenceProfesseurs(avecCivilite))
    r.push_back({c.Numero, c.Largeur, TexteTitreColonne(c)});
  return r;
}

}  // namespace

// The base class is built before AvecCivilite is set, so it starts with the full set of columns.
// Installer works them out again from the setting.
TFicheListeAbsenceProfesseurs::TFicheListeAbsenceProfesseurs(TServicesFichesListes& services,
                                                             TListeProfesseursCourante& etat)
    : TFicheListe<TLogiqueProfesseurs>(*MembreFicheListe(ClasseFicheListeAbsenceProfesseurs), lpaColonnes(true),
                                       services, etat) {
  AvecCivilite = [] { return FonctionnaliteBaseCourante("GestionCivilite"); };
  Titre = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitre"));
  TitreSelection = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitreLong"));
  AutresServices = &ServicesKitProfesseursListes();
  TBVSkinListe& l = *Liste();
  l.SetFixedRows(1);
  l.SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecModification));
  l.SetNombreTris(1);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(QString::fromStdString(TraduireOuCle("FicListeAbsenceProfesseurHintBoutonCle")));
  OuvrirMenuPeriodesSession = lpaOuvrirMenuPeriodes;
  OuvrirMenuFamilles = lpaOuvrirMenuFamilles;
  // A left press on the title of the councils column opens the session periods' menu under it,
  // on the title of the family column the families menu.
  l.OnMouseDown = [this, suite = l.OnMouseDown](QWidget* emetteur, Qt::MouseButton bouton,
                                                 Qt::KeyboardModifiers touches, int x, int y) {
    // The handler that was in place is copied into the capture before being replaced, and runs
    // first, so the list keeps its own reaction to the press.
    if (suite) suite(emetteur, bouton, touches, x, y);
    TBVSkinListe& liste = *Liste();
    const TListCoord cellule = liste.CelluleAuPoint(x, y, liste.CalculerInfosDessin());
    // The column under the press, the list scrolled or not.
    const std::string colonne = liste.NomColonneEnX(liste.XNonDefile(x));
    const bool gauche = bouton == Qt::LeftButton;
    // Row 0 is the title row, and its bottom left corner is converted to screen coordinates
    // because the pop-up is placed on the screen. As a lambda it is worked out only when a menu
    // really opens.
    const auto coin = [&] {
      const TRect titre = liste.RectangleDeCellule(cellule.X, 0);
      return liste.ListeInterne()->mapToGlobal(QPoint(titre.Left, titre.Bottom));
    };
    TNetBase* base = EtatListe().Genre.GetBase();
    // The tests take the column, the button and the row together. They are chained, so one press
    // opens at most one menu, and an empty callback turns its menu off.
    if (OuvreMenuPeriodesSession(colonne, gauche, cellule.Y) && OuvrirMenuPeriodesSession)
      OuvrirMenuPeriodesSession(MenuPeriodesSession(base), coin());
    else if (OuvreMenuFamillesProfesseurs(colonne, gauche, cellule.Y) && OuvrirMenuFamilles)
      OuvrirMenuFamilles(MenuFamillesProfesseurs(base), coin());
  };
}

// Withdrawn here as well as in Detacher, so that the context does not keep a pointer to a
// destroyed list. The sort criterion is given back in Detacher, not here.
TFicheListeAbsenceProfesseurs::~TFicheListeAbsenceProfesseurs() { Publier(false); }

// The context is asked for one display per base number. Withdrawal first checks that this list is
// the one registered: if list A is published and then list B on the same base, the end of A leaves
// B in place. Without a base or a context nothing is done.
void TFicheListeAbsenceProfesseurs::Publier(bool installe) {
  TNetBase* base = EtatListe().Genre.GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  if (installe)
    InstallerAffichageAbsencesProfesseurs(contexte, base->GetNumero(), this);
  else if (AffichageAbsencesProfesseurs(contexte, base->GetNumero()) == this)
    InstallerAffichageAbsencesProfesseurs(contexte, base->GetNumero(), nullptr);
}

// An answer other than mrYes counts as a refusal.
bool TFicheListeAbsenceProfesseurs::Confirmer(const std::string& texte) { return DemanderConfirmation(texte) == mrYes; }

void TFicheListeAbsenceProfesseurs::Installer(QWidget* hote, std::uint16_t options) {
  // The criterion is saved at the first installation only. A second call without Detacher in
  // between would otherwise save the name criterion imposed below, and the lists' own sort would
  // be lost.
  if (!Installee) {
    Installee = true;
    CritereSauve = EtatListe().Tri.CritereTri;
  }
  // Set both in the state shared by the teacher lists and in this list's own form, before the base
  // class installs, so that it finds the two in agreement.
  EtatListe().Tri.CritereTri = lpaCritereNom();
  Forme.CritereTri = lpaCritereNom();
  // The civility column follows the base's setting at each installation.
  Forme.ColonnesDessin = lpaColonnes(AvecCivilite && AvecCivilite());
  // The old columns go first, so that none is left from an installation made under the other
  // civility setting.
  Liste()->SupprimerColonnes();
  TFicheListe<TLogiqueProfesseurs>::Installer(hote, options);
  Publier(true);
}

void TFicheListeAbsenceProfesseurs::Detacher() {
  Publier(false);
  TFicheListe<TLogiqueProfesseurs>::Detacher();
  // A second call stops here. Otherwise it would write the old saved criterion over one chosen
  // since.
  if (!Installee) return;
  Installee = false;
  EtatListe().Tri.CritereTri = CritereSauve;
  // Changing the criterion does not reorder anything by itself; the flag marks the sort as still
  // to be done.
  EtatListe().Tri.TriEnAttente = true;
}

// An entry with a key shows the key's translation; one with an empty key shows its label as it
// stands.
void RemplirMenuPeriodesSession(QMenu& menu, const std::vector<TEntreeMenuPeriodesSession>& entrees,
                                const std::function<void(QAction*)>& clic) {
  // Clearing also deletes the actions the menu owns, and their connections with them, so refilling
  // does not pile up handlers.
  menu.clear();
  for (const TEntreeMenuPeriodesSession& e : entrees) {
    QAction* item = menu.addAction(QString::fromStdString(e.Cle.empty() ? e.Libelle : TraduireOuCle(e.Cle)));
    item->setData(e.Tag);
    // The callback is captured by copy, since it is called long after this function has returned.
    // It receives the item itself and can read the tag from its data.
    QObject::connect(item, &QAction::triggered, &menu, [clic, item] {
      if (clic) clic(item);
    });
  }
}

// The class name is the key of the registration, and the withdrawal below must use the same one.
// The function given makes a new list at each call.
void InstallerListeProfesseursAbsents() {
  AjouterListeProfesseurs(ClasseFicheListeAbsenceProfesseurs,
                          [](TServicesFichesListes& services, TListeProfesseursCourante& etat) -> QWidget* {
                            return new TFicheListeAbsenceProfesseurs(services, etat);
                          });
}

void RetirerListeProfesseursAbsents() { RetirerListeProfesseurs(ClasseFicheListeAbsenceProfesseurs); }

}  // namespace brevanor
