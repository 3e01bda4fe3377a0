/*
 * Keeps a print's columns in a table and carries their state between the dialog's bag, the
 * transfer control and the optional column-organisation list. The table stays in declaration
 * order, and an element number of the transfer lists is the index in it plus one; the order of
 * printing lives only in the ranks. Lire comes before InitialiserControles if the controls are to
 * show the saved state, and EnregistrerColonnes before Ecrire if the organisation list's ranks and
 * widths are to be saved. Between the two, the manager's handlers change ranks and flags under one
 * of two rules chosen by the declaration.
 */
#include "print/framework/CatalogueColonnesImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// The first byte of a stored value, whatever its kind and length; false when it holds none.
bool ccoPremierOctet(const TypeValeurProp& v, std::uint8_t& octet) {
  switch (v.Genre()) {
    case tvSet:
      octet = v.Ensemble()[0];
      return true;
    case tvBlob:
      // An empty block has no first byte; the caller then keeps the flag it had.
      if (v.Bloc().empty()) return false;
      octet = v.Bloc()[0];
      return true;
    case tvInteger:
      // Keeps the low eight bits only: 257 gives 1, hence the printed bit set.
      octet = static_cast<std::uint8_t>(v.Entier());
      return true;
    case tvCardinal:
      octet = static_cast<std::uint8_t>(v.Cardinal());
      return true;
    case tvBoolean:
      octet = v.OctetBooleen();
      return true;
    default:
      return false;
  }
}

// An integer value of any integer kind.
bool ccoEntier(const TypeValeurProp& v, std::int64_t& n) {
  // Every kind is widened to 64 bits, so a large unsigned value stays positive and fails the range
  // tests of Lire instead of wrapping into them. On false, n is left untouched.
  switch (v.Genre()) {
    case tvInteger:
      n = v.Entier();
      return true;
    case tvCardinal:
      n = v.Cardinal();
      return true;
    case tvInt64:
      n = v.Int64();
      return true;
    default:
      return false;
  }
}

}  // namespace

// The declaration is held by reference and read again by Recreer, Lire and Ecrire, so it must
// outlive the catalogue.
TCatalogueColonnesImp::TCatalogueColonnesImp(const TDeclarationCatalogueImp& declaration) : Decl(declaration) {
  Recreer();
}

void TCatalogueColonnesImp::Recreer() {
  // Drops whatever was read or set before, offered bits included, and makes pointers obtained from
  // Trouver or ParRang invalid.
  Table.clear();
  std::int32_t rang = 0;
  for (const TDeclarationColonneImp& d : Decl.Colonnes) {
    TColonneCatalogueImp c;
    c.Nom = d.Nom;
    c.Titre = platform::PremiersCaracteres(TraduireOuCle(d.CleTitre), LongueurTitreColonneImp);
    // Without a short key the short caption is the long one already cut; a short caption of its
    // own is not cut.
    c.TitreCourt = d.CleCourt != nullptr ? TraduireOuCle(d.CleCourt) : c.Titre;
    c.Rang = ++rang;
    c.Poids = d.Poids;
    Table.push_back(std::move(c));
  }
}

void TCatalogueColonnesImp::Lire(const TProprietes& sac) {
  const auto n = static_cast<std::int64_t>(Table.size());
  for (TColonneCatalogueImp& c : Table) {
    const std::string noeud = std::string(Decl.Prefixe) + "." + c.Nom;
    if (!sac.Existe(noeud)) continue;
    TypeValeurProp v;
    std::uint8_t octet = 0;
    // Only the printed bit comes from the bag, since whether a column is offered is set by the
    // program. A stored 0x00 over the default 0x03 gives 0x02: offered, not printed.
    if (sac.Trouver(noeud + ".Attributs", v) && ccoPremierOctet(v, octet))
      c.Drapeaux = static_cast<std::uint8_t>((c.Drapeaux & ~BitColonneImprimeeImp) | (octet & BitColonneImprimeeImp));
    std::int64_t x = 0;
    // With five columns a stored rank of 7 is ignored and the present rank stays. Two columns may
    // still end with the same rank; ParRang settles that by declaration order.
    if (sac.Trouver(noeud + ".Rang", v) && ccoEntier(v, x) && x >= 1 && x <= n) c.Rang = static_cast<std::int32_t>(x);
    if (Decl.AvecTaille && sac.Trouver(noeud + ".Taille", v) && ccoEntier(v, x) && x >= 0 && x <= 100000)
      c.Poids = static_cast<std::int32_t>(x);
  }
}

void TCatalogueColonnesImp::Ecrire(TProprietes& sac) const {
  // An existing node is replaced by an empty bag first, so that entries of columns no longer
  // declared, or widths no longer saved, do not linger.
  if (TypeValeurProp v; sac.Trouver(Decl.Prefixe, v)) sac.Modifier(Decl.Prefixe, ValeurPropProprietes(CreerPossede<TProprietes>()));
  for (const TColonneCatalogueImp& c : Table) {
    const std::string noeud = std::string(Decl.Prefixe) + "." + c.Nom;
    sac.ModifierEnsemble(noeud + ".Attributs", &c.Drapeaux, 1);
    // The floor at 0 comes before the conversion to unsigned, where a rank of -1 would become
    // 4294967295.
    sac.Modifier(noeud + ".Rang", ValeurPropCardinal(static_cast<std::uint32_t>(std::max(c.Rang, 0))));
    if (Decl.AvecTaille) sac.Modifier(noeud + ".Taille", ValeurPropEntier(c.Poids));
  }
}

TColonneCatalogueImp* TCatalogueColonnesImp::Trouver(std::string_view nom) {
  for (TColonneCatalogueImp& c : Table)
    if (c.Nom == nom) return &c;
  return nullptr;
}

const TColonneCatalogueImp* TCatalogueColonnesImp::Trouver(std::string_view nom) const {
  for (const TColonneCatalogueImp& c : Table)
    if (c.Nom == nom) return &c;
  return nullptr;
}

std::int32_t TCatalogueColonnesImp::Position(std::string_view nom) const {
  for (std::size_t i = 0; i < Table.size(); ++i)
    if (Table[i].Nom == nom) return static_cast<std::int32_t>(i);
  return 0;
}

// Gives pointers into Table, not copies: RemplirTransfert works out element numbers from their
// addresses.
std::vector<const TColonneCatalogueImp*> TCatalogueColonnesImp::ParRang() const {
  std::vector<const TColonneCatalogueImp*> v;
  for (const TColonneCatalogueImp& c : Table) v.push_back(&c);
  std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->Rang < b->Rang; });
  return v;
}

std::vector<const TColonneCatalogueImp*> TCatalogueColonnesImp::Imprimees() const {
  std::vector<const TColonneCatalogueImp*> v;
  for (const TColonneCatalogueImp* c : ParRang())
    if (c->Imprimee() && c->Offerte()) v.push_back(c);
  return v;
}

// Leaves the printed bit and the rank alone, so a column withdrawn and offered again comes back as
// it was. An unknown name is ignored.
void TCatalogueColonnesImp::SetOfferte(std::string_view nom, bool offerte) {
  if (TColonneCatalogueImp* c = Trouver(nom))
    c->Drapeaux = static_cast<std::uint8_t>(offerte ? c->Drapeaux | BitColonneOfferteImp
                                                    : c->Drapeaux & ~BitColonneOfferteImp);
}

// ---- The manager

TGestionnaireCatalogueColonnes::TGestionnaireCatalogueColonnes(TCatalogueColonnesImp& catalogue,
                                                               ITransfertColonnes& transfert, IListeParametrable* liste)
    : Catalogue(catalogue), Transfert(transfert), Liste(liste) {}

TColonneCatalogueImp* TGestionnaireCatalogueColonnes::Element(std::uint32_t numero) {
  auto& t = Catalogue.Colonnes();
  return numero >= 1 && numero <= t.size() ? &t[numero - 1] : nullptr;
}

// Has no range check, unlike Element: numero must be within 1 to the table's size.
TElementTransfert TGestionnaireCatalogueColonnes::ElementTransfert(std::uint32_t numero) const {
  const TColonneCatalogueImp& c = Catalogue.Colonnes()[numero - 1];
  TElementTransfert e;
  e.Ligne = numero;
  e.TitreCourt = c.TitreCourt;
  e.TitreLong = c.Titre;
  return e;
}

void TGestionnaireCatalogueColonnes::InitialiserControles() {
  const TDeclarationCatalogueImp& d = Catalogue.Declaration();
  if (Liste != nullptr) {
    // Hidden while it is emptied and refilled, and shown again once its columns and sort are in
    // place.
    Liste->SetMasquee(true);
    Liste->ViderColonnes();
  }
  TPresentationTransfert p;
  p.TitreDisponibles = TraduireOuCle(d.CleDisponibles);
  p.TitreImprimees = TraduireOuCle(d.CleImprimees);
  p.LargeurLongue = d.LargeurLongue;
  Transfert.DefinirListes(p);
  RemplirTransfert();
  if (Liste != nullptr) {
    for (const TColonneCatalogueImp* c : Catalogue.ParRang()) {
      TLigneCatalogueColonne stockee;
      // The catalogue holds the stored width; the list converts it to its own, and
      // EnregistrerColonnes makes the reverse conversion through the same first element.
      stockee.Largeurs[0] = c->Poids;
      TColonneParametrable colonne;
      colonne.Identifiant = c->Nom;
      colonne.Largeur = Liste->LargeurDepuisStockee(stockee);
      colonne.Position = c->Rang;
      colonne.PeutEtreAffichee = c->Offerte();
      // The printed bit alone is not enough: a column not offered is added but not shown.
      colonne.Affichee = c->Offerte() && c->Imprimee();
      Liste->AjouterColonne(colonne);
    }
    const auto& t = Catalogue.Colonnes();
    if (Liste->NiveauxTri() >= 1) {
      Liste->SetTitresTri({TraduireOuCle("WinConstTri1")});
      // The list selects its sort by column name, so the position is turned into one; a position
      // outside the table leaves the selection alone.
      if (PositionTri >= 0 && static_cast<std::size_t>(PositionTri) < t.size())
        Liste->SelectionnerTri(1, t[static_cast<std::size_t>(PositionTri)].Nom);
    }
    Liste->SetMasquee(false);
  }
  Transfert.LargeursColonnes(LargeurColonneCourteTransfert,
                             d.LargeurLongueAffichee > 0 ? d.LargeurLongueAffichee
                                                         : Transfert.LargeurListes() - LargeurColonneCourteTransfert -
                                                               MargeColonneLongueTransfert);
}

void TGestionnaireCatalogueColonnes::RemplirTransfert() {
  Transfert.Vider();
  for (const TColonneCatalogueImp* c : Catalogue.ParRang()) {
    if (!c->Offerte()) continue;
    // The number comes from the place in the table, not from the rank: the third declared column
    // with rank 1 is added first, but as element 3.
    const auto numero = static_cast<std::uint32_t>(c - Catalogue.Colonnes().data()) + 1;
    if (c->Imprimee())
      Transfert.AjouterImprimee(ElementTransfert(numero));
    else
      Transfert.AjouterDisponible(ElementTransfert(numero));
  }
}

void TGestionnaireCatalogueColonnes::EnregistrerColonnes() {
  if (Liste == nullptr) return;
  // Takes back ranks and widths only, not which columns are shown. Identifiers the catalogue does
  // not know are skipped.
  for (const TColonneParametrable& l : Liste->Colonnes()) {
    TColonneCatalogueImp* c = Catalogue.Trouver(l.Identifiant);
    if (c == nullptr) continue;
    c->Rang = l.Position;
    TLigneCatalogueColonne stockee;
    Liste->LargeurVersStockee(l.Largeur, stockee);
    c->Poids = stockee.Largeurs[0];
  }
}

void TGestionnaireCatalogueColonnes::LireColonnesTri(std::uint8_t drapeaux) {
  if (Liste == nullptr || (drapeaux & DrapeauTriNiveau1) == 0) return;
  PositionTri = Catalogue.Position(Liste->ColonneTri(1));
  // Called after PositionTri is updated, so the callback already sees the new value in both
  // places.
  if (SurTri) SurTri(PositionTri);
}

// Example with five columns, 3 and 1 in the printed list and 4 in the other: column 3 gets rank 1,
// column 1 rank 2, column 4 rank 3, then columns 2 and 5 get ranks 4 and 5 in the order of their
// names.
void TGestionnaireCatalogueColonnes::NumeroterDepuisListes() {
  std::vector<bool> vu(Catalogue.Colonnes().size(), false);
  std::int32_t rang = 0;
  const auto numeroter = [&](const std::vector<std::uint32_t>& lignes, bool imprimee) {
    for (std::uint32_t n : lignes) {
      TColonneCatalogueImp* c = Element(n);
      // Numbers out of range or already met use up no rank, so the ranks stay distinct and without
      // gaps. Element is tested first, which keeps the index into vu valid.
      if (c == nullptr || vu[n - 1]) continue;
      vu[n - 1] = true;
      c->Rang = ++rang;
      c->Drapeaux = static_cast<std::uint8_t>(imprimee ? c->Drapeaux | BitColonneImprimeeImp
                                                       : c->Drapeaux & ~BitColonneImprimeeImp);
    }
  };
  numeroter(Transfert.LignesImprimees(), true);
  numeroter(Transfert.LignesDisponibles(), false);
  // Columns in neither list, such as those RemplirTransfert leaves out as not offered; they get a
  // rank but keep their flags.
  std::vector<TColonneCatalogueImp*> reste;
  for (std::size_t i = 0; i < vu.size(); ++i)
    if (!vu[i]) reste.push_back(&Catalogue.Colonnes()[i]);
  std::sort(reste.begin(), reste.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  for (TColonneCatalogueImp* c : reste) c->Rang = ++rang;
}

// When the two ranks are in the wrong order for the lists they are exchanged. Otherwise the
// lower column and every printed column after it take, in list order, the next ranks after the
// lower's own (moving up) or the upper's (moving down), so that the printed ranks stay
// distinct and follow the list.
void TGestionnaireCatalogueColonnes::Echanger(std::uint32_t haute, std::uint32_t basse, bool monter) {
  TColonneCatalogueImp* h = Element(haute);
  TColonneCatalogueImp* b = Element(basse);
  if (h == nullptr || b == nullptr) return;
  // The usual case: A with rank 1 moves below B with rank 2, so B is now the upper one, and the
  // exchange gives B 1 and A 2.
  if (b->Rang < h->Rang) {
    std::swap(b->Rang, h->Rang);
  } else {
    const std::vector<std::uint32_t> imprimees = Transfert.LignesImprimees();
    auto it = std::find(imprimees.begin(), imprimees.end(), basse);
    // With an upper rank of 2, a lower of 5 and a following column, moving up gives the last two 6
    // and 7, moving down 3 and 4. If the lower column is not in the printed list, no rank changes.
    std::int32_t rang = monter ? b->Rang : h->Rang;
    for (; it != imprimees.end(); ++it)
      if (TColonneCatalogueImp* c = Element(*it)) c->Rang = ++rang;
  }
  if (Liste != nullptr)
    for (std::uint32_t n : Transfert.LignesImprimees())
      if (TColonneCatalogueImp* c = Element(n)) Liste->SetPositionColonne(c->Nom, c->Rang);
}

// When ranks follow the lists the two arguments are not used: both lists are read again as they
// now stand.
void TGestionnaireCatalogueColonnes::DescendreColonne(std::uint32_t haute, std::uint32_t basse) {
  if (Catalogue.Declaration().Regle == TRegleRangsImp::DepuisListes)
    NumeroterDepuisListes();
  else
    Echanger(haute, basse, false);
}

void TGestionnaireCatalogueColonnes::MonterColonne(std::uint32_t haute, std::uint32_t basse) {
  if (Catalogue.Declaration().Regle == TRegleRangsImp::DepuisListes)
    NumeroterDepuisListes();
  else
    Echanger(haute, basse, true);
}

void TGestionnaireCatalogueColonnes::AppliquerTransfert() {
  if (Catalogue.Declaration().Regle == TRegleRangsImp::DepuisListes) {
    NumeroterDepuisListes();
    // Shows the lists again from the catalogue, in the order of the ranks just given.
    RemplirTransfert();
    return;
  }
  const std::vector<std::uint32_t> imprimees = Transfert.LignesImprimees();
  if (Liste != nullptr) Liste->SetMasquee(true);
  // The refusal changes no flag, so the refill at the end puts the columns back in the printed
  // list. The message is optional, the refusal is not.
  if (imprimees.empty()) {
    if (Informer)
      Informer(TraduireOuCle("WinImpContenuSelectionOperationImpossible"),
               TraduireOuCle("WinImpContenuSelectionColonneObligatoire"));
  } else {
    // The available columns go first, so a column named in both lists would end up printed.
    for (std::uint32_t n : Transfert.LignesDisponibles())
      if (TColonneCatalogueImp* c = Element(n)) {
        c->Drapeaux = static_cast<std::uint8_t>(c->Drapeaux & ~BitColonneImprimeeImp);
        if (Liste != nullptr) Liste->SetColonneAffichee(c->Nom, false);
      }
    for (std::uint32_t n : imprimees)
      if (TColonneCatalogueImp* c = Element(n)) {
        c->Drapeaux = static_cast<std::uint8_t>(c->Drapeaux | BitColonneImprimeeImp);
        if (Liste != nullptr) {
          Liste->SetColonneAffichee(c->Nom, true);
          Liste->SetPositionColonne(c->Nom, c->Rang);
        }
      }
  }
  // Filled by rank, so a column just added stands at the rank it kept, not where the control had
  // put it.
  RemplirTransfert();
  if (Liste != nullptr) Liste->SetMasquee(false);
}

}  // namespace brevanor
