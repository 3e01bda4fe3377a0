/*
 * Gives list windows their common ground: a reference count that decides their life, a popup menu
 * rebuilt on request, neutral answers for lists with nothing to give, and column widths kept in a
 * catalogue. ReferenceListe ties the count to a shared pointer, so a holder releases the window
 * instead of deleting it. RedefinirTaillesColonnes writes the widths per level and
 * AppliquerTaillePolice reads them back at layout. Both find their rows by work group kind, list
 * number and column name, so both need a window whose composition has a current display.
 */
#include "ui/kit/displays/FichesListes.h"

#include <QFont>
#include <stdexcept>

#include "ui/kit/Kit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {
TContexteKit& listesContexte() {
  TContexteKit* k = ContexteKit();
  if (!k) throw std::logic_error("contexte du kit absent");
  return *k;
}
}  // namespace

// The pointer itself is returned by reference, so the application installs a catalogue by
// assigning to the result.
ICatalogueColonnes*& CatalogueColonnesListes() { return listesContexte().CatalogueColonnes; }

const TListeMenuContextuelItem*& CatalogueCommandesListes() { return listesContexte().CatalogueCommandes; }

namespace {
ICatalogueColonnes& Catalogue() {
  ICatalogueColonnes* c = CatalogueColonnesListes();
  if (!c) throw std::logic_error("catalogue des colonnes absent");
  return *c;
}
}  // namespace

TCustomFicheListe::TCustomFicheListe(QWidget* parent) : QWidget(parent) {}
TCustomFicheListe::~TCustomFicheListe() { MenuContextuel.reset(); }

void TCustomFicheListe::CreerMenuContextuel(std::uint32_t masqueGroupes) {
  // The context menu was built on the popup, so it goes before the popup is deleted.
  MenuContextuel.reset();
  delete MenuSurgissant.data();
  MenuSurgissant = new TBVPopupMenu(this);
  if (TBVSkinListe* liste = Liste()) liste->PopupMenu = MenuSurgissant;
  MenuContextuel = std::make_unique<TMenuContextuel>(MenuSurgissant);
  std::vector<int> groupes;
  // Bit g of the mask selects group g: a mask of 5 gives the groups 0 and 2.
  for (int g = 0; g < 32; ++g)
    if (masqueGroupes & (1u << g)) groupes.push_back(g);
  if (const TListeMenuContextuelItem* catalogue = CatalogueCommandesListes())
    MenuContextuel->CopierGroupes(groupes, *catalogue);
}

int TCustomFicheListe::_AddRef() { return ++Compteur; }

// The count starts at 0, so the first _AddRef makes it 1. deleteLater leaves the window alive
// until the event loop runs, so a call still in progress on it can finish.
int TCustomFicheListe::_Release() {
  const int n = --Compteur;
  if (n == 0) deleteLater();
  return n;
}

std::shared_ptr<IAffichageListe> ReferenceListe(TCustomFicheListe* fiche) {
  if (!fiche) return {};
  fiche->_AddRef();
  // The deleter gives back the one reference taken above. Copies of this pointer share that
  // reference, while another call to ReferenceListe takes its own.
  return std::shared_ptr<IAffichageListe>(fiche, [](IAffichageListe* l) { static_cast<TCustomFicheListe*>(l)->_Release(); });
}

bool ListeSansRaccourciGenre(std::uint8_t genre) {
  if (genre >= NombreGenresAffichage) return false;
  // An empty entry or a list that is not a TCustomFicheListe gives a null cast, hence false.
  const auto* fiche = dynamic_cast<const TCustomFicheListe*>(SelectionsParGenre()[genre].ListeCourante.get());
  return fiche != nullptr && fiche->SansRaccourci();
}

bool TCustomFicheListe::RessourceDElement(std::uint32_t, std::uint32_t& numero, std::uint8_t& genre,
                                          std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  numero = secondNumero = 0;
  genre = secondGenre = 0;
  return false;
}

void TCustomFicheListe::MarquerAActualiser(bool immediatement, std::uint8_t option) {
  AActualiser = true;
  if (immediatement) Actualiser(option);
}

void TCustomFicheListe::DonneesImpression(int& cleTri, TNetQo*& table, const TypeTableauIndices*& lignes) {
  cleTri = 0;
  table = nullptr;
  lignes = nullptr;
}

int TCustomFicheListe::ElementsAffiches(TypeTableauIndices& elements) {
  elements.Reinitialiser();
  return 0;
}

int TCustomFicheListe::TousLesElements(TypeTableauIndices& elements) {
  elements.Reinitialiser();
  return 0;
}

int TCustomFicheListe::ElementsSelectionnes(TypeTableauIndices& elements) {
  TypeTableauIndices selection;
  selection.Initialiser();
  LireSelection(selection);
  // Indices run from 1. The rows go after whatever the caller's table already holds, and the
  // result counts the whole table.
  for (std::uint32_t i = 1; i <= selection.Nombre(); ++i) elements.AjouterALaFin(selection.Element(i));
  return static_cast<int>(elements.Nombre());
}

TAffichageApp* TCustomFicheListe::Affichage() const {
  return CompositionHote ? CompositionHote->AffichageCourant() : nullptr;
}

std::uint8_t TCustomFicheListe::TypeGroupe() {
  TAffichageApp* a = Affichage();
  if (!a) throw std::logic_error("fenêtre de liste sans composition");
  auto* g = dynamic_cast<TGroupeDeTravailApp*>(a->GroupeDeTravail());
  return g ? g->TypeGroupe : 0;
}

QString TCustomFicheListe::GetTitre(std::uint16_t options) const { return (options & 2) ? TitreSelection : Titre; }

// Rows already there for this list are gathered first, then struck off as their columns are met;
// what remains belongs to vanished columns. With rows A, B, C and columns A, C, D, rows A and C
// are rewritten, D is added and B is deleted.
void TCustomFicheListe::RedefinirTaillesColonnes(TBVSkinListe* liste, std::uint8_t numeroListe,
                                                 const std::vector<TLargeursNiveaux>& largeurs) {
  const int colonnes = liste->NombreColonnesNommees();
  if (static_cast<int>(largeurs.size()) < colonnes)
    throw std::invalid_argument("largeurs moins nombreuses que les colonnes de la liste");
  ICatalogueColonnes& catalogue = Catalogue();
  const std::uint8_t genre = TypeGroupe();
  catalogue.EmpilerPosition();
  TLigneCatalogueColonne tampon;
  tampon.Genre = genre;
  tampon.NumeroListe = numeroListe;
  tampon.Options = 15;
  tampon.TitreCourt = "Redéfini";
  tampon.TitreLong = "(TCustomFicheListe.RedefinirTaillesCol...";
  TypeTableauIndices anciennes;
  anciennes.Initialiser();
  std::uint32_t numero = 0;
  // Any status but Absent starts the walk, and the first row of another genre or list ends it.
  // This relies on the rows of one list standing together in the catalogue's order.
  for (TStatutCatalogue s = catalogue.Chercher(tampon, numero); s != TStatutCatalogue::Absent;
       s = catalogue.Suivant(numero)) {
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    if (l.Genre != genre || l.Reserve != 0 || l.NumeroListe != numeroListe) break;
    anciennes.Ajouter(numero);
  }
  for (int c = 1; c <= colonnes; ++c) {
    tampon.Identifiant = liste->GetNomColonne(c);
    const TLargeursNiveaux& l = largeurs[static_cast<std::size_t>(c - 1)];
    if (catalogue.Chercher(tampon, numero) == TStatutCatalogue::Exact) {
      anciennes.Supprimer(numero);
      // The row is read back first, so that only its column number and widths change.
      TLigneCatalogueColonne ligne = catalogue.Lire(numero);
      ligne.NumeroColonne = c;
      for (std::size_t k = 0; k < 10; ++k) ligne.Largeurs[k] = l[k];
      catalogue.Ecrire(numero, ligne);
    } else {
      TLigneCatalogueColonne ligne = tampon;
      ligne.NumeroColonne = c;
      for (std::size_t k = 0; k < 10; ++k) ligne.Largeurs[k] = l[k];
      catalogue.Ajouter(ligne);  // a full table leaves the row out
    }
  }
  for (std::uint32_t i = 1; i <= anciennes.Nombre(); ++i) catalogue.Supprimer(anciennes.Element(i));
  catalogue.DepilerPosition();
}

void TCustomFicheListe::AppliquerTaillePolice(TBVSkinListe* liste, std::uint8_t numeroListe, TRect& rectangle,
                                              const TInfosDisposition& disposition,
                                              const TTableElargissementsColonnes* table) {
  // Its own state: a host still hidden (a display being built) must not hide it for good.
  const bool visible = !liste->isHidden();
  liste->setVisible(false);
  for (QWidget* w : {static_cast<QWidget*>(liste), static_cast<QWidget*>(liste->ListeInterne())}) {
    if (!w) continue;
    QFont f = w->font();
    f.setPointSize(std::max(1, disposition.TaillePolice));
    w->setFont(f);
  }
  ICatalogueColonnes& catalogue = Catalogue();
  const std::uint8_t genre = TypeGroupe();
  // Largeurs has ten entries, so a higher level index falls back on the last one.
  const std::size_t niveau = std::min<std::size_t>(disposition.IndexNiveau, 9);
  const int colonnes = liste->NombreColonnesNommees();
  for (int p = 1; p <= colonnes; ++p) {
    const int numero = liste->NumeroColonneAffichee(p);
    if (numero < 1) continue;
    TLigneCatalogueColonne ligne;
    if (TrouverColonne(catalogue, genre, numeroListe, liste->GetNomColonne(numero), ligne))
      liste->SetLargeurColonne(numero, LargeurCatalogueBornee(ligne.Largeurs[niveau]));
  }
  int x = rectangle.Left;
  // Hidden columns take no room: from a left edge of 0, widths 50, 80 (hidden) and 70 end at 120.
  for (int n = 1; n <= colonnes; ++n)
    if (liste->ColonneVisibleParNumero(n)) x += liste->GetLargeurColonne(n);
  if (table && x < rectangle.Right) x += table->Repartir(liste, rectangle.Right - x);
  if (TZoKStringList* interne = liste->ListeInterne()) interne->SetDefaultRowHeight(disposition.HauteurLigne);
  liste->setVisible(visible);
  // The rectangle can only shrink: a right edge of 300 becomes 200 when the columns end there, and
  // stays 300 when they end at 350.
  rectangle.Right = std::min(rectangle.Right, x);
}

}  // namespace brevanor
