/*
 * Gives tests an in-memory transfer control, column list and service set to drive the
 * printed-columns code. Calls from that code change plain public fields, which a test fills
 * beforehand or reads afterwards. Catalogue row numbers link the parts: the services' Ajouter
 * returns one, the transfer elements carry it in Ligne, and Passer takes it to play the user's
 * move. The list and the services use column identifiers instead, and the services also turn these
 * into numbers and back through Tables.
 */
#pragma once
// Stand-ins of the print settings panel's transfer control, of the column-organisation list
// and of the manager's services, recording what they are told.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor::essai {

class TFauxTransfert : public ITransfertColonnes {
 public:
  void DefinirListes(const TPresentationTransfert& p) override { Presentation = p; }
  // Empties the two sides only; the last presentation and widths stay readable.
  void Vider() override {
    Disponibles.clear();
    Imprimees.clear();
  }
  void AjouterDisponible(const TElementTransfert& e) override { Disponibles.push_back(e); }
  void AjouterImprimee(const TElementTransfert& e) override { Imprimees.push_back(e); }
  std::vector<std::uint32_t> LignesDisponibles() override { return Lignes(Disponibles); }
  std::vector<std::uint32_t> LignesImprimees() override { return Lignes(Imprimees); }
  // A fixed width, so column widths worked out from it can be checked as exact numbers.
  std::int32_t LargeurListes() override { return 300; }
  void LargeursColonnes(std::int32_t a, std::int32_t b) override { Largeurs = {a, b}; }
  // The user's transfer of one row to the other list.
  void Passer(std::uint32_t ligne) {
    // Adds the element at the end of the other side before erasing it, as the erase ends the
    // iterator's use. The result tells whether the row was there.
    auto deplacer = [&](std::vector<TElementTransfert>& de, std::vector<TElementTransfert>& vers) {
      auto it = std::find_if(de.begin(), de.end(), [&](const TElementTransfert& e) { return e.Ligne == ligne; });
      if (it == de.end()) return false;
      vers.push_back(*it);
      de.erase(it);
      return true;
    };
    // The second try runs only if the first found nothing; otherwise the row just moved would come
    // straight back. A row on neither side changes nothing.
    if (!deplacer(Imprimees, Disponibles)) deplacer(Disponibles, Imprimees);
  }
  static std::vector<std::uint32_t> Lignes(const std::vector<TElementTransfert>& v) {
    std::vector<std::uint32_t> r;
    for (const auto& e : v) r.push_back(e.Ligne);
    return r;
  }

  TPresentationTransfert Presentation;
  std::vector<TElementTransfert> Disponibles, Imprimees;
  std::pair<std::int32_t, std::int32_t> Largeurs{};
};

// Widths: the list width is twice the stored width of level 1.
class TFausseListeParametrable : public IListeParametrable {
 public:
  // Counts each call, hiding or showing, even when the state stays the same.
  void SetMasquee(bool m) override {
    Masquee = m;
    ++ChangementsMasque;
  }
  void ViderColonnes() override { ListeColonnes.clear(); }
  void AjouterColonne(const TColonneParametrable& c) override { ListeColonnes.push_back(c); }
  // Returns a copy: changes reach the list only through the setters.
  std::vector<TColonneParametrable> Colonnes() override { return ListeColonnes; }
  // Only this column's Position changes; the others are not shifted, so two may share a value
  // until the caller renumbers them.
  void SetPositionColonne(std::string_view id, std::int32_t p) override {
    if (auto* c = Trouver(id)) c->Position = p;
  }
  void SetColonneAffichee(std::string_view id, bool a) override {
    if (auto* c = Trouver(id)) c->Affichee = a;
  }
  std::int32_t LargeurDepuisStockee(const TLigneCatalogueColonne& l) override { return 2 * l.Largeurs[0]; }
  // Integer halving: a stored 40 shows as 80 and comes back as 40, but 81 also stores 40.
  void LargeurVersStockee(std::int32_t largeur, TLigneCatalogueColonne& l) override { l.Largeurs[0] = largeur / 2; }
  std::int32_t NiveauxTri() override { return Niveaux; }
  void SetTitresTri(const std::vector<std::string>& t) override { TitresTri = t; }
  std::string ColonneTri(std::int32_t niveau) override { return Tri[niveau]; }
  void SelectionnerTri(std::int32_t niveau, std::string_view id) override { Tri[niveau] = std::string(id); }
  // The columns shown inside the printed zone: the shown ones in display order, those in Hors
  // left out.
  std::int32_t NombreColonnesDansZone() override { return static_cast<std::int32_t>(DansZone().size()); }
  // at throws std::out_of_range past the last column, and for a negative p too, since the cast
  // makes it huge.
  std::string NomColonneALaPosition(std::int32_t p) override { return DansZone().at(static_cast<std::size_t>(p)); }
  std::int32_t LargeurZoneColonne(std::string_view id) override {
    auto* c = Trouver(id);
    return c != nullptr ? c->Largeur : 0;
  }

  // The pointer goes into ListeColonnes and must not be kept across AjouterColonne or
  // ViderColonnes.
  TColonneParametrable* Trouver(std::string_view id) {
    for (auto& c : ListeColonnes)
      if (c.Identifiant == id) return &c;
    return nullptr;
  }
  // Worked out afresh at each call. With A at 2, B at 0, C at 1 and C in Hors, the result is B, A.
  // The stable sort leaves columns with equal positions in the order they were added.
  std::vector<std::string> DansZone() {
    std::vector<TColonneParametrable> v;
    for (const auto& c : ListeColonnes)
      if (c.Affichee && std::find(Hors.begin(), Hors.end(), c.Identifiant) == Hors.end()) v.push_back(c);
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
    std::vector<std::string> r;
    for (const auto& c : v) r.push_back(c.Identifiant);
    return r;
  }

  std::vector<TColonneParametrable> ListeColonnes;
  bool Masquee = false;
  int ChangementsMasque = 0;
  std::int32_t Niveaux = 1;
  std::vector<std::string> TitresTri;
  std::map<std::int32_t, std::string> Tri;
  std::vector<std::string> Hors;
};

// Column numbers: an identifier's rank in its list's table, from 1.
class TFauxServicesColonnes : public IServicesColonnesImprimees {
 public:
  ICatalogueColonnes& Catalogue() override { return CatalogueMemoire; }
  // A pair not set before reads as 0, the same value that NumeroColonne gives for an unknown
  // column.
  std::int32_t ColonneTriImpression(std::uint8_t liste, std::int32_t niveau) override { return Tris[{liste, niveau}]; }
  void SetColonneTriImpression(std::uint8_t liste, std::int32_t niveau, std::int32_t c) override {
    Tris[{liste, niveau}] = c;
  }
  void MarquerTriChange(std::uint8_t liste, std::uint8_t d) override { Marques.emplace_back(liste, d); }
  // With a table of A and B, B gives 2, and an identifier not in it gives 0. A list without a
  // table gets an empty one through operator[], so tests fill Tables first.
  std::int32_t NumeroColonne(std::uint8_t liste, std::string_view id) override {
    const auto& t = Tables[liste];
    auto it = std::find(t.begin(), t.end(), id);
    return it == t.end() ? 0 : static_cast<std::int32_t>(it - t.begin()) + 1;
  }
  std::string IdentifiantColonne(std::uint8_t liste, std::int32_t n) override {
    const auto& t = Tables[liste];
    // The reverse of NumeroColonne: 2 gives B again, while 0 or 3 gives an empty string. Testing n
    // >= 1 first keeps a negative number out of the unsigned cast.
    return n >= 1 && static_cast<std::size_t>(n) <= t.size() ? t[static_cast<std::size_t>(n) - 1] : std::string();
  }
  void Informer(const std::string& titre, const std::string& texte) override { Messages.emplace_back(titre, texte); }
  // False leaves option untouched, so the caller's value stays.
  bool OptionColonneEleve(std::string_view id, std::int32_t& option) override {
    auto it = Options.find(std::string(id));
    if (it == Options.end()) return false;
    option = it->second;
    return true;
  }

  // A print column row of the catalogue.
  std::uint32_t Ajouter(std::uint8_t mode, std::uint8_t liste, const std::string& id, std::uint8_t options,
                        std::int32_t ordre, std::int32_t largeur = 40) {
    TLigneCatalogueColonne l;
    l.Genre = mode;
    // Marks the row as belonging to the print columns.
    l.Reserve = CibleCatalogueImpression;
    l.NumeroListe = liste;
    l.Identifiant = id;
    l.Options = options;
    // Eight characters at most, so ColProfNom becomes ColProfN and a test can tell the short title
    // from the long one.
    l.TitreCourt = id.substr(0, 8);
    l.TitreLong = "Long " + id;
    l.NumeroColonne = ordre;
    l.Largeurs[0] = largeur;
    EXPECT_TRUE(CatalogueMemoire.Ajouter(l));
    // The count after adding serves as the new row's number: 1 for the first row, 2 for the next.
    return static_cast<std::uint32_t>(CatalogueMemoire.Nombre());
  }
  std::int32_t Ordre(std::uint32_t ligne) { return CatalogueMemoire.Lire(ligne).NumeroColonne; }
  std::uint8_t OptionsLigne(std::uint32_t ligne) { return CatalogueMemoire.Lire(ligne).Options; }

  TCatalogueListes CatalogueMemoire;
  std::map<std::pair<std::uint8_t, std::int32_t>, std::int32_t> Tris;
  // Kept in call order with repeats, so a list marked twice appears twice.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> Marques;
  std::map<std::uint8_t, std::vector<std::string>> Tables;
  std::vector<std::pair<std::string, std::string>> Messages;
  std::map<std::string, std::int32_t> Options;
};

}  // namespace brevanor::essai
