// The named columns of the string list: declaration, the full and shown orders, widths,
// visibility, the edit order, title drags and merged title cells.
#include <QPainter>
#include <algorithm>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The limit counts QString characters (UTF-16 units), not bytes, so accented letters are neither
// counted twice nor cut in half. A text within the limit is returned unchanged.
std::string colonnesCouper(const std::string& s, int n) {
  const QString q = QString::fromStdString(s);
  return q.size() <= n ? s : q.left(n).toStdString();
}

// Row 1 and name Prix give 1##Prix. Because the key holds the name and not the number, a merge
// stays with its column when columns move or are renumbered.
std::string colonnesCleFusion(int ligne, const std::string& nom) { return std::to_string(ligne) + "##" + nom; }

bool colonnesBlanc(const std::string& s) { return QString::fromStdString(s).trimmed().isEmpty(); }

// Hides a widget for the span of a change and restores its visibility.
struct TColonnesMasque {
  QWidget* W;
  bool Visible;
  // Visibility is read once, so the destructor undoes only what was done here; a widget that is
  // not visible is left alone.
  explicit TColonnesMasque(QWidget* w) : W(w), Visible(w->isVisible()) {
    if (Visible) W->setUpdatesEnabled(false);
  }
  ~TColonnesMasque() {
    if (Visible) W->setUpdatesEnabled(true);
  }
};

}  // namespace

TZoKStringList::TZoKStringList(QWidget* parent) : TZoKDrawList(parent) { Initialiser(); }
TZoKStringList::~TZoKStringList() = default;

// Numbers start at 1 and column n sits in slot n - 1 of Colonnes. AjouterColonne and
// SupprimerColonne keep that match, and every lookup by number relies on it.
TColonneNommee* TZoKStringList::ParNumero(int numero) const {
  if (numero < 1 || numero > static_cast<int>(Colonnes.size())) return nullptr;
  return Colonnes[static_cast<std::size_t>(numero - 1)].get();
}

const TColonneNommee* TZoKStringList::ColonneAffichee(int position) const {
  if (position < 1 || position > static_cast<int>(Affichees.size())) return nullptr;
  return Affichees[static_cast<std::size_t>(position - 1)];
}

// The new column goes last in all the orders and its number is returned. The two messages only
// warn: the column is added in either case, and NumeroColonne then finds the first column bearing
// a shared name.
int TZoKStringList::AjouterColonne(const std::string& nom0, int largeur, const std::string& titre, TRappelEdition rappel,
                                   TPeintreCellule cellule, TPeintreCellule creation, TPeintreCellule titreP) {
  const std::string nom = colonnesCouper(nom0, 30);
  if (nom.empty()) AfficherMessage(false, "ATTENTION : impossible de gérer une colonne nommée '' ", "", 0, MDBOk);
  else if (NumeroColonne(nom) >= 0)
    AfficherMessage(false, "ATTENTION : la colonne nommée '" + nom + "' existe déjà ", "", 0, MDBOk);
  auto c = std::make_unique<TColonneNommee>();
  c->Numero = static_cast<int>(Colonnes.size()) + 1;
  c->Largeur = largeur;
  c->Nom = nom;
  c->Rappel = std::move(rappel);
  c->PeintreCellule = std::move(cellule);
  c->PeintreCreation = std::move(creation);
  c->PeintreTitre = std::move(titreP);
  c->Titre = colonnesCouper(titre, 255);
  // Colonnes owns the object; Ordre and Affichees hold this raw pointer, which stays valid when
  // Colonnes grows because the object itself does not move.
  TColonneNommee* p = c.get();
  Colonnes.push_back(std::move(c));
  Ordre.push_back(p);
  Affichees.push_back(p);
  Edition.push_back(p->Numero);
  // The column already has this rank, so nothing moves; the call serves to reach
  // ReappliquerColonnes, which gives the grid the new column count and width.
  SetRangColonneParNumero(p->Numero, p->Numero);
  ForcerColonnesFixesDroite(0);  // directly, without the checks
  return p->Numero;
}

bool TZoKStringList::SupprimerColonne(int numero) {
  TColonneNommee* c = ParNumero(numero);
  if (!c) return false;
  TColonnesMasque masque(this);
  // Both pointer lists must drop the column before the erase in Colonnes destroys it.
  std::erase(Ordre, c);
  std::erase(Affichees, c);
  Colonnes.erase(Colonnes.begin() + (numero - 1));
  // Closes the gap in the numbers: after deleting 2 out of 4, columns 3 and 4 become 2 and 3.
  // Numbers kept by a caller are therefore stale after a deletion.
  for (auto& k : Colonnes)
    if (k->Numero > numero) --k->Numero;
  // The edit order forgets the number; the numbers above it go one lower with their columns.
  std::erase(Edition, numero);
  for (int& e : Edition)
    if (e > numero) --e;
  ReappliquerColonnes();
  return true;
}

// The lists of plain pointers are emptied before Colonnes, which owns the objects.
void TZoKStringList::SupprimerColonnes() {
  Ordre.clear();
  Affichees.clear();
  Edition.clear();
  Colonnes.clear();
}

// The name is cut to 30 characters as in AjouterColonne, so a longer name still finds its column.
// Returns -1 when there is none.
int TZoKStringList::NumeroColonne(const std::string& nom0) const {
  const std::string nom = colonnesCouper(nom0, 30);
  for (const auto& c : Colonnes)
    if (c->Nom == nom) return c->Numero;
  return -1;
}

std::string TZoKStringList::GetNomColonne(int numero) const {
  const TColonneNommee* c = ParNumero(numero);
  return c ? c->Nom : std::string();
}

int TZoKStringList::NumeroColonneAffichee(int position) const {
  const TColonneNommee* c = ColonneAffichee(position);
  return c ? c->Numero : -1;
}

std::string TZoKStringList::GetNomColonneAffichee(int position) const {
  const TColonneNommee* c = ColonneAffichee(position);
  return c ? c->Nom : std::string();
}

// Rank in the full order, where hidden columns count too; NumeroColonneAffichee is the counterpart
// for shown columns.
int TZoKStringList::NumeroColonneDeRang(int rang) const {
  if (rang < 1 || rang > static_cast<int>(Ordre.size())) return -1;
  return Ordre[static_cast<std::size_t>(rang - 1)]->Numero;
}

int TZoKStringList::GetRangColonne(int numero) const {
  const TColonneNommee* c = ParNumero(numero);
  const auto it = std::find(Ordre.begin(), Ordre.end(), c);
  return c && it != Ordre.end() ? static_cast<int>(it - Ordre.begin()) + 1 : -1;
}

int TZoKStringList::GetRangColonneNommee(const std::string& nom) const {
  const int n = NumeroColonne(nom);
  return n < 0 ? -1 : GetRangColonne(n);
}

// Returns 0, not -1, for a hidden or unknown column. AfficherColonneParNumero uses that 0 directly
// as an insertion index.
int TZoKStringList::GetRangColonneAffichee(int numero) const {
  const TColonneNommee* c = ParNumero(numero);
  const auto it = std::find(Affichees.begin(), Affichees.end(), c);
  return c && it != Affichees.end() ? static_cast<int>(it - Affichees.begin()) + 1 : 0;
}

void TZoKStringList::SetRangColonne(const std::string& nom, int rang) {
  const int n = NumeroColonne(nom);
  if (n >= 0) SetRangColonneParNumero(n, rang);
}

// Moves a column in the full order and, if it is shown, carries the move over to the shown order.
// Rank 0 is ignored; other ranks outside the range are brought to the nearest end.
void TZoKStringList::SetRangColonneParNumero(int numero, int p) {
  TColonneNommee* col = ParNumero(numero);
  if (!col || p == 0) return;
  const int c = GetRangColonne(numero);
  p = std::clamp(p, 1, static_cast<int>(Ordre.size()));
  if (c != p) {
    // Removing first and then inserting at p - 1 gives final rank p in both directions: moving A
    // from 1 to 3 in A B C D leaves B C D, then B C A D.
    Ordre.erase(Ordre.begin() + (c - 1));
    Ordre.insert(Ordre.begin() + (p - 1), col);
    const auto it = std::find(Affichees.begin(), Affichees.end(), col);
    if (it != Affichees.end()) {
      // Its place among the shown columns: the first shown column met walking from its new
      // place toward its old one.
      const TColonneNommee* repere = nullptr;
      // Moving right, the walk goes left from the new place. With B hidden in the example above,
      // the order is B C A D and the walk meets C, so the shown columns A C D become C A D.
      if (c < p) {
        for (int k = p - 1; k >= c; --k)
          if (k >= 1 && std::find(Affichees.begin(), Affichees.end(), Ordre[k - 1]) != Affichees.end() &&
              Ordre[k - 1] != col) {
            repere = Ordre[k - 1];
            break;
          }
      } else {
        for (int k = p + 1; k <= c; ++k)
          if (std::find(Affichees.begin(), Affichees.end(), Ordre[k - 1]) != Affichees.end() && Ordre[k - 1] != col) {
            repere = Ordre[k - 1];
            break;
          }
      }
      // Without a landmark, only hidden columns were crossed and the shown order stays as it is.
      if (repere) {
        Affichees.erase(it);
        // The landmark is searched for after the erase because erasing shifts positions and
        // invalidates iterators. The column goes after it when moving right, before it when moving
        // left.
        auto r = std::find(Affichees.begin(), Affichees.end(), repere);
        Affichees.insert(c < p ? r + 1 : r, col);
      }
    }
  }
  ReappliquerColonnes();
}

// A number without a named column is read as a grid column counted from 1, hence the - 1.
int TZoKStringList::GetLargeurColonne(int numero) const {
  if (const TColonneNommee* c = ParNumero(numero)) return c->Largeur;
  return LargeurColonne(numero - 1);
}

void TZoKStringList::SetLargeurColonneNumero(int numero, int largeur) {
  if (TColonneNommee* c = ParNumero(numero)) {
    if (c->Largeur == largeur) return;
    // The width is stored first because ReappliquerColonnes copies stored widths to the grid. A
    // hidden column keeps its new width for when it is shown again.
    c->Largeur = largeur;
    ReappliquerColonnes();
  } else if (numero - 1 >= 0 && numero - 1 < ColCount()) {
    SetLargeurColonne(numero - 1, largeur);
  }
}

// An unknown name gives the width of the first grid column.
int TZoKStringList::GetLargeurColonneNommee(const std::string& nom) const {
  const int n = NumeroColonne(nom);
  return n < 0 ? LargeurColonne(0) : GetLargeurColonne(n);
}

void TZoKStringList::SetLargeurColonneNommee(const std::string& nom, int largeur) {
  const int n = NumeroColonne(nom);
  if (n >= 0) SetLargeurColonneNumero(n, largeur);
}

bool TZoKStringList::ColonneVisibleParNumero(int numero) const { return GetRangColonneAffichee(numero) > 0; }

void TZoKStringList::AfficherColonneParNumero(int numero, bool affiche) {
  TColonneNommee* col = ParNumero(numero);
  if (!col) return;
  const auto it = std::find(Affichees.begin(), Affichees.end(), col);
  if (affiche) {
    // Showing does nothing if the column is already shown or not allowed to be;
    // SetColonneAffichableParNumero must permit it first.
    if (it != Affichees.end() || !col->Affichable) return;
    int d = 0;
    // Looks left in the full order for the nearest shown column. Its position counted from 1 is
    // also the index just after it: with A B C D and only A and D shown, showing C skips B, finds
    // A at 1 and gives A C D. If none is found, d stays 0 and the column goes first.
    for (int k = GetRangColonne(numero) - 1; k >= 1 && d == 0; --k) d = GetRangColonneAffichee(Ordre[k - 1]->Numero);
    Affichees.insert(Affichees.begin() + d, col);
  } else {
    if (it == Affichees.end()) return;
    Affichees.erase(it);
  }
  ReappliquerColonnes();
}

bool TZoKStringList::ColonneAffichableParNumero(int numero) const {
  const TColonneNommee* c = ParNumero(numero);
  return c && c->Affichable;
}

// Withdrawing the permission also hides the column; granting it does not show the column.
void TZoKStringList::SetColonneAffichableParNumero(int numero, bool v) {
  TColonneNommee* c = ParNumero(numero);
  if (!c) return;
  c->Affichable = v;
  if (!v) AfficherColonneParNumero(numero, false);
}

void TZoKStringList::SetColonneModifiableParNumero(int numero, bool v) {
  // A column without an edit callback stays not modifiable, whatever is asked.
  if (TColonneNommee* c = ParNumero(numero)) c->Modifiable = v && static_cast<bool>(c->Rappel);
}

// Overwrites one slot and shifts nothing, so exchanging two columns takes two calls. A position
// past the end means the last slot.
void TZoKStringList::SetOrdreColonne(int numero, int position) {
  if (Edition.empty() || position < 1) return;
  position = std::min(position, static_cast<int>(Edition.size()));
  Edition[static_cast<std::size_t>(position - 1)] = numero;
}

// Pushes the shown columns to the grid: their count first, then each stored width at its position.
// Changes to Affichees or to a stored width reach the grid through here.
void TZoKStringList::ReappliquerColonnes() {
  TColonnesMasque masque(this);
  SetColCount(static_cast<int>(Affichees.size()));
  // While this is set, ColWidthsChanged does not copy grid widths back into the columns, which
  // would overwrite stored widths not yet applied.
  Application = true;
  // Clears the flag on leaving the function, even through an exception; left set, later width
  // changes would no longer be recorded.
  struct Fin {
    bool& v;
    ~Fin() { v = false; }
  } fin{Application};
  for (std::size_t i = 0; i < Affichees.size() && static_cast<int>(i) < ColCount(); ++i)
    SetLargeurColonne(static_cast<int>(i), Affichees[i]->Largeur);
}

// Adds up widths from the first shown column until x is covered. Without a border, with widths 50
// and 30 and lines of 1, the right limits are 51 and 82, so x = 60 gives the second column. A
// negative x gives an empty name, an x past the end the last column.
std::string TZoKStringList::NomColonneEnX(int x) const {
  if (x < 0 || Affichees.empty()) return {};
  int debut = 0;
  if (BorderStyle() == bsSingle) {
    if (x < 2) return Affichees.front()->Nom;
    debut = 2;
  }
  const int ligne = (Options() & (goFixedVertLine | goVertLine)) ? ListLineWidth() : 0;
  for (std::size_t i = 0; i < Affichees.size(); ++i) {
    debut += LargeurColonne(static_cast<int>(i)) + ligne;
    if (debut >= x) return Affichees[i]->Nom;
  }
  return Affichees.back()->Nom;
}

// With a single border, widths 50 and 30 and lines of 1, the third column starts at 3 + 51 + 31 =
// 85. A hidden or unknown name gives the position after the last shown column.
int TZoKStringList::XColonneNommee(const std::string& nom) const {
  int x = BorderStyle() == bsSingle ? 3 : 1;
  const int ligne = (Options() & (goFixedVertLine | goVertLine)) ? ListLineWidth() : 0;
  const int n = NumeroColonne(nom);
  for (std::size_t i = 0; i < Affichees.size(); ++i) {
    if (Affichees[i]->Numero == n) break;
    x += LargeurColonne(static_cast<int>(i)) + ligne;
  }
  return x;
}

bool TZoKStringList::ColonneATitre(int position) const {
  const TColonneNommee* c = ColonneAffichee(position);
  return c && !colonnesBlanc(c->Titre);
}

void TZoKStringList::SetTitreColonneAffichee(int position, const std::string& texte) {
  if (const TColonneNommee* c = ColonneAffichee(position))
    const_cast<TColonneNommee*>(c)->Titre = QString::fromStdString(texte).trimmed().toStdString();
}

// Switching on again keeps the merges already defined; switching off discards them all.
void TZoKStringList::AvecFusions(bool v) {
  if (v && !Fusions) Fusions = std::make_unique<std::vector<std::pair<std::string, std::uint32_t>>>();
  if (!v) Fusions.reset();
}

// Replaces the value of an existing key, so each row and name pair has one entry. A value of 0
// reads as no merge.
void TZoKStringList::DefinirFusion(const std::string& nom, std::uint32_t valeur, int ligne) {
  AvecFusions(true);
  const std::string cle = colonnesCleFusion(ligne, colonnesCouper(nom, 30));
  for (auto& [k, v] : *Fusions)
    if (k == cle) {
      v = valeur;
      return;
    }
  Fusions->emplace_back(cle, valeur);
}

// Adjusts rect to the merged area around a title cell and returns its group value, or 0 without a
// group. Here p counts shown columns from 1, while r counts rows from 0.
std::uint32_t TZoKStringList::RectangleCelluleFusionnee(const std::string& nom, int p, int r, TRect& rect) const {
  if (!Fusions) return 0;
  auto valeur = [&](int ligne, const std::string& n) -> std::uint32_t {
    const std::string cle = colonnesCleFusion(ligne, n);
    for (const auto& [k, v] : *Fusions)
      if (k == cle) return v;
    return 0;
  };
  const TInfosDessin i = CalculerInfosFixes();
  const std::uint32_t v = valeur(r, nom);
  if (v != 0) {
    // Widens the cell over adjacent columns with the same value, stopping at the first that
    // differs. With values 7, 7, 0, widths 50, 30, 40 and lines of 1, the second cell moves Left
    // by 51 and leaves Right alone.
    for (int k = p - 1; k >= 1; --k) {
      const TColonneNommee* c = ColonneAffichee(k);
      if (!c || valeur(r, c->Nom) != v) break;
      rect.Left -= LargeurColonne(k - 1) + i.LargeurLigneColonne;
    }
    for (int k = p + 1; k <= ColCount(); ++k) {
      const TColonneNommee* c = ColonneAffichee(k);
      if (!c || valeur(r, c->Nom) != v) break;
      rect.Right += LargeurColonne(k - 1) + i.LargeurLigneColonne;
    }
    return v;
  }
  // With AvecCreation, the last fixed row is the creation row and takes no part in title merging;
  // -1 matches no row.
  const int creation = (ZoKOptions() & AvecCreation) ? FixedRows() - 1 : -1;
  // A group on any title row prevents the vertical merge, so the rectangle is left unchanged.
  for (int t = 0; t < FixedRows(); ++t)
    if (t != creation && valeur(t, nom) != 0) return 0;
  const int pas = DefaultRowHeight() + i.LargeurLigneLigne;
  // Stretches the cell over all title rows, taking each at the default height. With two title rows
  // of 20 and lines of 1, row 0 gains 21 at the bottom and row 1 gains 21 at the top.
  rect.Top -= r * pas;
  for (int t = r + 1; t < FixedRows(); ++t)
    if (t != creation) rect.Bottom += pas;
  return 0;
}

// Here c counts from 0, unlike the position in RectangleCelluleFusionnee. Row 0 has nothing above
// it, so it gives false.
bool TZoKStringList::TitreFusionneAvecLigneDessus(int c, int r) const {
  if (!Fusions || r <= 0 || r >= FixedRows()) return false;
  const int creation = (ZoKOptions() & AvecCreation) ? FixedRows() - 1 : -1;
  if (r == creation) return false;
  const TColonneNommee* colonne = ColonneAffichee(c + 1);
  if (colonne == nullptr) return false;
  // A column without a group on any title row spans them all (as the merged rectangle does).
  for (int t = 0; t < FixedRows(); ++t)
    if (t != creation) {
      const std::string cle = colonnesCleFusion(t, colonne->Nom);
      for (const auto& [k, v] : *Fusions)
        if (k == cle && v != 0) return false;
    }
  return true;
}

// Brings widths changed in the grid back to the columns and reports each column that differs. The
// new width is stored before the event, so a handler reads the current value.
void TZoKStringList::ColWidthsChanged() {
  if (!Application)
    for (std::size_t i = 0; i < Affichees.size() && static_cast<int>(i) < ColCount(); ++i) {
      const int l = LargeurColonne(static_cast<int>(i));
      if (l != Affichees[i]->Largeur) {
        Affichees[i]->Largeur = l;
        if (SurTailleColonneChangee) SurTailleColonneChangee(this, Affichees[i]->Numero);
      }
    }
  TZoKDrawList::ColWidthsChanged();
}

void TZoKStringList::ColumnMoved(int de, int vers) {
  if (de >= 0 && de < static_cast<int>(Affichees.size()) && vers >= 0 && vers < static_cast<int>(Affichees.size())) {
    TColonneNommee* c = Affichees[static_cast<std::size_t>(de)];
    Affichees.erase(Affichees.begin() + de);
    Affichees.insert(Affichees.begin() + vers, c);
    // The full order follows the drag by placing the column right after its new left neighbour.
    // With A H B C, H hidden, dragging C between A and B gives A C H B.
    std::erase(Ordre, c);
    if (vers == 0) {
      Ordre.insert(Ordre.begin(), c);
    } else {
      const auto avant = std::find(Ordre.begin(), Ordre.end(), Affichees[static_cast<std::size_t>(vers - 1)]);
      Ordre.insert(avant + 1, c);
    }
  }
  InvaliderListe();
  TZoKDrawList::ColumnMoved(de, vers);
}

void TZoKStringList::RowMoved(int de, int vers) {
  InvaliderListe();
  TZoKDrawList::RowMoved(de, vers);
}

void TZoKStringList::DrawCell(int c, int r, TRect& rect, TListZoKDrawState etat) {
  // The grid can have more columns than Affichees; those get only the base drawing.
  if (c < static_cast<int>(Affichees.size())) {
    const TColonneNommee* col = Affichees[static_cast<std::size_t>(c)];
    const bool creation = (ZoKOptions() & AvecCreation) && r == FixedRows() - 1;
    if (creation) {
      // The callback receives a narrowed copy so that its content leaves room for the images,
      // while the images are placed from the full rect. An image 16 wide moves Left by 18.
      TRect copie = rect;
      const bool indicateurs = CreateBitmap() == cbIndicators;
      QImage gauche, droite;
      if (CreateBitmap() == cbIndicators || CreateBitmap() == cbPlus) {
        gauche = ImageCreation(indicateurs ? 0 : 2);
        if (c == 0) copie.Left += gauche.width() + 2;
        if (indicateurs) {
          droite = ImageCreation(1);
          if (c == ColCount() - 1) copie.Right -= droite.width() + 2;
        }
      }
      if (col->PeintreCreation) col->PeintreCreation(this, c, r, etat, copie);
      // The images are drawn after the callback and so lie on top of what it painted.
      if (QPainter* p = Canevas()) {
        if (c == 0 && !gauche.isNull()) p->drawImage(rect.Left + 1, rect.Top + (rect.Hauteur() - gauche.height()) / 2, gauche);
        if (indicateurs && c == ColCount() - RightFixedCols() - 1)
          p->drawImage(rect.Right - droite.width() - 1, rect.Top + (rect.Hauteur() - droite.height()) / 2, droite);
      }
    } else if (r < FixedRows()) {
      if (col->PeintreTitre) col->PeintreTitre(this, c, r, etat, rect);
    } else if (col->PeintreCellule) {
      col->PeintreCellule(this, c, r, etat, rect);
    }
  }
  TZoKDrawList::DrawCell(c, r, rect, etat);
}

bool TZoKStringList::ColonneEditable(int grille) const {
  const TColonneNommee* c = ColonneAffichee(grille + 1);
  return c && c->Rappel && c->Modifiable;
}

// Returns 0 outside the edit order, which cannot be confused with a column since numbers start at
// 1.
int TZoKStringList::NumeroEditionA(int position) const {
  if (position < 1 || position > static_cast<int>(Edition.size())) return 0;
  return Edition[static_cast<std::size_t>(position - 1)];
}

// Position among the shown columns if the column can be edited; 0 if it has no callback, is not
// modifiable, is hidden or is unknown.
int TZoKStringList::PositionEditable(int numero) const {
  const TColonneNommee* c = ParNumero(numero);
  if (!c || !c->Rappel || !c->Modifiable) return 0;
  return GetRangColonneAffichee(numero);
}

// Checks only that a callback exists, not Modifiable; ColonneEditable is the test that covers
// both.
void TZoKStringList::AppelerRappel(int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
  const TColonneNommee* col = ColonneAffichee(c + 1);
  if (col && col->Rappel) {
    const TRappelEdition rappel = col->Rappel;  // the callback may change the columns
    rappel(this, c, r, continuer, touche);
  }
}

bool TZoKStringList::AHint(int c, int r) const { return ColonneATitre(c + 1) || TZoKDrawList::AHint(c, r); }

// The base text has priority and the column title is the fallback. ColonneATitre also guarantees
// that the column exists before its title is read.
QString TZoKStringList::TexteHint(int c, int r) const {
  QString t = TZoKDrawList::TexteHint(c, r);
  if (t.isEmpty() && ColonneATitre(c + 1)) t = QString::fromStdString(ColonneAffichee(c + 1)->Titre);
  return t;
}

}  // namespace brevanor
