/*
 * Computes what an import preview displays, without drawing it: the field menu, header texts, cell
 * looks, hints and column widths. Visualiser borrows a source, a correspondence and a kind,
 * rebuilds the menu and runs a simulation, from which cells and hints are then read. A user's
 * choice is written straight into the borrowed correspondence, so its owner sees it, and the
 * simulation is run again. The planning variant lays the file out as a grid of leading columns,
 * hour columns and a tail; the names it displays are cached in affichees_ and must be recomputed
 * after a change of correspondence.
 */
#include "exchange/columns/ModeleVisuImportation.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/SourcesTexte.h"

namespace brevanor {

namespace {

// Trims spaces only. For "  Nom " the bounds are 2 and 4, so substr(2, 3) gives "Nom"; a text of
// spaces alone gives an empty string.
std::string Rogner(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

}  // namespace

// --- Columns preview ---------------------------------------------------------------------

void TModeleVisuImportation::Garder(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                    TImportationEnColonnes* import) {
  source_ = source;
  correspondance_ = correspondance;
  import_ = import;
  // The clicked column belonged to the former correspondence. Cleared, it makes Choisir refuse
  // until a header is clicked again. The menu is emptied for a like reason: its items point to
  // fields of the former kind.
  colonneCliquee_.clear();
  menu_ = {};
  TElementMenuChamp retire;
  retire.Libelle = "  " + TexteTraduit("FicImporChampNonImporte");
  retire.RetireChamp = true;
  menu_.Enfants.push_back(std::move(retire));
  TElementMenuChamp separateur;
  separateur.Libelle = "-";
  separateur.Separateur = true;
  menu_.Enfants.push_back(std::move(separateur));
}

// A composite field gets no item of its own: its parts are added one by one, recursively, under
// the same root. A simple field is placed at the end of the path it gives through AjouterInfos,
// and directly under the root when that path is empty.
void TModeleVisuImportation::AjouterAuMenu(TElementMenuChamp& racine, TChampImportExport* champ) {
  if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(champ)) {
    for (int i = 0; i < ensemble->NombreChamps(); ++i) AjouterAuMenu(racine, ensemble->Champ(i));
    return;
  }
  std::vector<std::string> chemin;
  champ->AjouterInfos(chemin);
  TElementMenuChamp* niveau = &racine;
  for (const std::string& partie : chemin) {
    const std::string cle = Rogner(partie);
    // Only submenus may match: separators, the removal item and items carrying a field are
    // excluded, so a field labelled like a submenu is never taken for one. Labels are trimmed
    // because they are stored with two leading spaces.
    auto it = std::find_if(niveau->Enfants.begin(), niveau->Enfants.end(), [&](const TElementMenuChamp& e) {
      return !e.Separateur && e.Champ == nullptr && !e.RetireChamp && MemeTexteSansCasse(Rogner(e.Libelle), cle);
    });
    if (it == niveau->Enfants.end()) {
      TElementMenuChamp sous;
      sous.Libelle = "  " + partie;
      niveau->Enfants.push_back(std::move(sous));
      // push_back may move the elements and invalidate the iterator, so it is taken again from the
      // end.
      it = std::prev(niveau->Enfants.end());
    }
    // Later insertions go into this element's own children, which does not move the element
    // itself, so the pointer stays valid during the descent.
    niveau = &*it;
  }
  TElementMenuChamp item;
  item.Libelle = "  " + champ->Libelle;
  item.Champ = champ;
  niveau->Enfants.push_back(std::move(item));
}

// Garder comes first because it resets the menu that the loop fills. With no kind, the menu keeps
// just its two fixed entries.
void TModeleVisuImportation::Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                        TImportationEnColonnes* import) {
  Garder(source, correspondance, import);
  if (import_ != nullptr) {
    for (int i = 0; i < import_->NombreChamps(); ++i) AjouterAuMenu(menu_, import_->Champ(i));
  }
  Simuler();
}

void TModeleVisuImportation::Simuler() {
  // Dropped before the test, so that results computed from a former state cannot be read once the
  // kind or the correspondence is gone.
  simulation_.reset();
  // Without a correspondence nothing is simulated.
  if (import_ == nullptr || correspondance_ == nullptr) return;
  simulation_ = std::make_unique<TImportSimulation>(import_, correspondance_);
  // Without a source the simulation object exists but has processed no line.
  if (source_ != nullptr) (void)simulation_->Simuler(*source_);
}

std::string TModeleVisuImportation::MessageErreur() const {
  const int n = NombreErreursCorrespondance();
  return n != 0 ? Formater(TexteTraduit("FicImportFormatChampsManquants"), {n}) : std::string();
}

std::string TModeleVisuImportation::TexteEntete(std::string_view colonne) const {
  if (correspondance_ == nullptr) return {};
  const TChampImportExport* champ = correspondance_->ChampDeColonne(colonne);
  // A column without field is announced as ignored, while a mandatory field's short label gets a
  // star.
  if (champ == nullptr) return TexteTraduit("WinImportExportChampIgnoreC");
  return champ->Obligatoire ? "* " + champ->LibelleCourt : champ->LibelleCourt;
}

TAspectCelluleImport TModeleVisuImportation::Cellule(std::string_view colonne, int ligne) const {
  TAspectCelluleImport a;
  // The list background marks a column that will not be imported; it is decided before the
  // simulation is consulted, so it applies even when there is none.
  a.FondListe = correspondance_ == nullptr || correspondance_->ChampDeColonne(colonne) == nullptr;
  if (simulation_ == nullptr) return a;
  (void)simulation_->InfosCellule(colonne, ligne, nullptr, a.Statut, a.Texte);
  if (a.Statut != 0) {
    // An empty value with an error would leave nothing to colour, so a substitute text is shown.
    if (a.Texte.empty()) a.Texte = TexteTraduit("WinImportExportChampVide");
    a.Rouge = true;
    // Statuses 4 and 5, which TexteHint titles as a refused line and an impossible import, are
    // bold; the other non-zero ones are italic. An empty cell with status 2 thus shows the
    // substitute text in red italic.
    a.Gras = a.Statut == 4 || a.Statut == 5;
    a.Italique = !a.Gras;
  }
  return a;
}

std::string TModeleVisuImportation::TexteHint(std::string_view colonne, int ligne) const {
  if (simulation_ == nullptr) return {};
  std::string message, texte;
  std::uint8_t statut = 0;
  // No information about the cell means no hint at all. A status without a title in the switch
  // below still gives its bare message.
  if (!simulation_->InfosCellule(colonne, ligne, &message, statut, texte)) return {};
  std::string titre;
  switch (statut) {
    case 1: titre = TexteTraduit("WinImportErreurChampCorrige"); break;
    case 2:
    case 3: titre = TexteTraduit("WinImportErreurChampIgnore"); break;
    case 4: titre = TexteTraduit("WinImportErreurLigneIgnoree"); break;
    case 5: titre = TexteTraduit("WinImportationImportationImpossible"); break;
    default: break;
  }
  return titre.empty() ? message : titre + "\r\n" + message;
}

// The field itself judges whether it is missing from the correspondence. Submenus and the two
// fixed entries carry no field and are never red.
bool TModeleVisuImportation::ItemRouge(const TElementMenuChamp& item) const {
  return item.Champ != nullptr && correspondance_ != nullptr && item.Champ->ManqueDansCorrespondance(*correspondance_);
}

bool TModeleVisuImportation::ItemGras(const TElementMenuChamp& item) const {
  return item.Champ != nullptr && correspondance_ != nullptr && correspondance_->EstAssocie(item.Champ);
}

std::string TModeleVisuImportation::TexteItem(const TElementMenuChamp& item) const {
  if (item.Champ == nullptr) return item.Libelle;
  // The mark is worked out at each call, because a choice can change it while the menu is not
  // rebuilt. Both prefixes are two characters long, so a label starts at the same position either
  // way.
  return (ItemRouge(item) ? "* " : "  ") + item.Champ->Libelle;
}

// Remembers the column that the next Choisir will act on, so it has to be called first.
bool TModeleVisuImportation::CliquerEntete(std::string colonne) {
  if (correspondance_ == nullptr) return false;
  colonneCliquee_ = std::move(colonne);
  return true;
}

// A null field removes the one the column had. The clicked column is not forgotten, so a second
// choice applies to the same one.
bool TModeleVisuImportation::Choisir(TChampImportExport* champ) {
  if (correspondance_ == nullptr || colonneCliquee_.empty()) return false;
  correspondance_->Associer(colonneCliquee_, champ);
  Simuler();
  return true;
}

std::vector<int> TModeleVisuImportation::Largeurs(const std::function<int(const std::string&, bool)>& mesure) const {
  std::vector<int> largeurs;
  if (correspondance_ == nullptr) return largeurs;
  for (int i = 0; i < correspondance_->NombreColonnes(); ++i) {
    const std::string& colonne = correspondance_->Colonne(i);
    // The width is the largest of the header plus 50 and the cells plus 15. A header measured at
    // 80 gives 130, and a cell measured at 120 then raises it to 135. Lines are numbered from 1.
    int l = mesure(TexteEntete(colonne), true) + 50;
    for (int ligne = 1; ligne <= NombreLignes(); ++ligne) l = std::max(l, mesure(Cellule(colonne, ligne).Texte, false) + 15);
    largeurs.push_back(l);
  }
  return largeurs;
}

// --- Planning preview --------------------------------------------------------------------

TImportEnColonnesPlanning* TModeleVisuImportationPlanning::Planning() const {
  // Null when there is no import or when it is of another kind. NombreHeures then answers 0, so
  // loops over the hours do not run and Heure answers null.
  return dynamic_cast<TImportEnColonnesPlanning*>(import_);
}

int TModeleVisuImportationPlanning::NombreHeures() const {
  const auto* p = Planning();
  return p != nullptr ? p->NombreChampsGrille() : 0;
}

// Counts the file columns left once the leading ones and those given to hours are taken out. With
// 6 columns after the leading ones and 4 hours associated, the tail has 2. A file shorter than the
// head gives 0 rather than a negative size.
int TModeleVisuImportationPlanning::NombreQueue() const {
  if (source_ == nullptr) return 0;
  int associees = 0;
  for (int i = 0; i < NombreHeures(); ++i) {
    if (correspondance_ != nullptr && correspondance_->EstAssocie(Planning()->ChampGrille(i))) ++associees;
  }
  return std::max(0, source_->NombreColonnes() - NombreColonnesTete - associees);
}

int TModeleVisuImportationPlanning::IndiceFichier(const std::string& colonne) const {
  if (source_ == nullptr) return -1;
  // With duplicate column names the first position is the one found.
  const auto it = std::find(source_->Colonnes.begin(), source_->Colonnes.end(), colonne);
  return it == source_->Colonnes.end() ? -1 : static_cast<int>(it - source_->Colonnes.begin());
}

void TModeleVisuImportationPlanning::Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                                TImportationEnColonnes* import) {
  Garder(source, correspondance, import);
  if (import_ != nullptr) {
    for (int i = 0; i < import_->NombreChamps(); ++i) {
      TChampImportExport* champ = import_->Champ(i);
      // Hour fields stay out of the menu, since they are switched on and off from their own grid
      // column.
      if (!TImportEnColonnesPlanning::EstHorsGrille(champ)) continue;
      TElementMenuChamp item;
      item.Libelle = "  " + champ->Libelle;
      item.Champ = champ;
      menu_.Enfants.push_back(std::move(item));
    }
  }
  // Sized before the names are computed: CalculerAffichees writes into existing slots and does not
  // grow the vector.
  affichees_.assign(static_cast<std::size_t>(NombreColonnesTete + NombreHeures() + NombreQueue()), std::string());
  CalculerAffichees();
  Simuler();
}

// Gives each grid column the name of the file column it shows, or an empty name. The head follows
// the file's order, an hour shows the column of its field, and the tail takes what comes after.
// restantes starts at the number of file columns and drops by one per name placed, so there are
// never more names than columns.
void TModeleVisuImportationPlanning::CalculerAffichees() {
  int restantes = source_ != nullptr ? source_->NombreColonnes() : 0;
  int montrees = 0;
  const int heures = NombreHeures();
  for (int i = 0; i < NombreColonnesGrille(); ++i) {
    std::string nom;
    if (i < NombreColonnesTete) {
      if (source_ != nullptr && i < source_->NombreColonnes()) nom = source_->Colonnes[static_cast<std::size_t>(i)];
    } else if (i < NombreColonnesTete + heures) {
      if (correspondance_ != nullptr) nom = correspondance_->ColonneDeChamp(Planning()->ChampGrille(i - NombreColonnesTete));
      if (!nom.empty()) ++montrees;
    } else {
      // The tail resumes in the file after the head and the hours shown. With 2 hours shown, its
      // first cell takes the second file column past the head's end, counting from 0, and its next
      // cell the third. This relies on those hours filling the columns right after the head.
      const int f = NombreColonnesTete + montrees + (i - NombreColonnesTete - heures);
      if (source_ != nullptr && f < source_->NombreColonnes()) nom = source_->Colonnes[static_cast<std::size_t>(f)];
    }
    if (restantes <= 0) nom.clear();
    if (!nom.empty()) --restantes;
    affichees_[static_cast<std::size_t>(i)] = nom;
  }
}

// The three zones follow one another and the last has no upper bound: an index past the grid also
// answers Queue.
TModeleVisuImportationPlanning::TGenreColonne TModeleVisuImportationPlanning::Genre(int colonneGrille) const {
  if (colonneGrille < NombreColonnesTete) return TGenreColonne::Tete;
  if (colonneGrille < NombreColonnesTete + NombreHeures()) return TGenreColonne::Heure;
  return TGenreColonne::Queue;
}

// A non-null answer also proves that the import is a planning, which is why callers use Planning()
// without a test after it.
TChampGrilleZOK* TModeleVisuImportationPlanning::Heure(int colonneGrille) const {
  if (Genre(colonneGrille) != TGenreColonne::Heure) return nullptr;
  return Planning()->ChampGrille(colonneGrille - NombreColonnesTete);
}

bool TModeleVisuImportationPlanning::BornesJourGrille(int colonneGrille, int& premiere, int& derniere) const {
  TChampGrilleZOK* h = Heure(colonneGrille);
  if (h == nullptr || !Planning()->BornesJour(h, premiere, derniere)) return false;
  // The kind counts from the first hour and the grid from the first leading column. Hours 5 to 9
  // become grid columns 5 to 9 shifted by the size of the head. The bounds have a meaning only
  // when the method returns true.
  premiere += NombreColonnesTete;
  derniere += NombreColonnesTete;
  return true;
}

std::string TModeleVisuImportationPlanning::NomJour(int colonneGrille, int largeurSpan) const {
  TChampGrilleZOK* h = Heure(colonneGrille);
  if (h == nullptr) return {};
  // A width of exactly 60 still takes the short name; 61 takes the long one.
  return largeurSpan <= 60 ? h->NomJourCourt() : h->NomJourLong();
}

bool TModeleVisuImportationPlanning::JourSansColonne(int colonneGrille) const {
  int premiere = 0, derniere = 0;
  // Outside the hours, or without correspondence, the answer is true, as for a day none of whose
  // hours has a column.
  if (!BornesJourGrille(colonneGrille, premiere, derniere) || correspondance_ == nullptr) return true;
  for (int c = premiere; c <= derniere; ++c) {
    if (correspondance_->EstAssocie(Heure(c))) return false;
  }
  return true;
}

bool TModeleVisuImportationPlanning::HeureSansChamp(int colonneGrille) const {
  // at() throws std::out_of_range for a column beyond the names computed.
  const std::string& nom = affichees_.at(static_cast<std::size_t>(colonneGrille));
  return nom.empty() || correspondance_ == nullptr || correspondance_->ChampDeColonne(nom) == nullptr;
}

TAspectCelluleImport TModeleVisuImportationPlanning::CelluleGrille(int colonneGrille, int ligne) const {
  const std::string& nom = affichees_.at(static_cast<std::size_t>(colonneGrille));
  // An empty name means that no file column is shown here, so the simulation is not asked.
  if (nom.empty()) {
    TAspectCelluleImport a;
    a.FondListe = true;
    return a;
  }
  return Cellule(nom, ligne);
}

bool TModeleVisuImportationPlanning::CliquerEnteteGrille(int colonneGrille) {
  // Only leading columns open the field menu, which offers no hour field. A leading column with no
  // file column behind it stores an empty name, and Choisir then refuses.
  if (correspondance_ == nullptr || Genre(colonneGrille) != TGenreColonne::Tete) return false;
  colonneCliquee_ = affichees_.at(static_cast<std::size_t>(colonneGrille));
  return !colonneCliquee_.empty();
}

bool TModeleVisuImportationPlanning::Choisir(TChampImportExport* champ) {
  if (!TModeleVisuImportation::Choisir(champ)) return false;
  // The base method has already changed the correspondence and simulated; the cached names are
  // brought into line afterwards.
  CalculerAffichees();
  return true;
}

// Toggles one hour while keeping the fields in the import's order. With three hours on file
// columns 4, 5 and 6, removing the first moves the second to 4 and the third to 5. Giving the
// first its column back puts it at 4 and pushes the others to 5 and 6. The two flags limit the
// call to one direction. The caller must refresh the display, as nothing is recomputed here.
void TModeleVisuImportationPlanning::Basculer(TChampGrilleZOK* heure, bool seulementDonner, bool seulementRetirer) {
  auto* p = Planning();
  if (p == nullptr || correspondance_ == nullptr || source_ == nullptr) return;
  const int n = source_->NombreColonnes();
  const int indiceH = p->IndiceChamp(heure);
  // The fields after H that have a column, in the import's order.
  std::vector<TChampImportExport*> suivants;
  // The list is taken before any change, because the shifts below alter the associations it is
  // built from. It runs over all the kind's later fields, not just those of the same day.
  for (int i = indiceH + 1; i < p->NombreChamps(); ++i) {
    if (correspondance_->EstAssocie(p->Champ(i))) suivants.push_back(p->Champ(i));
  }
  const std::string colonneH = correspondance_->ColonneDeChamp(heure);
  if (!colonneH.empty()) {
    if (seulementDonner) return;
    const int c = IndiceFichier(colonneH);
    correspondance_->Associer(colonneH, nullptr);
    int f = c;
    for (TChampImportExport* champ : suivants) {
      // A column missing from the source gives f = -1, and the hour is then removed without moving
      // the others.
      if (f < 0 || f >= n) break;
      correspondance_->Associer(source_->Colonnes[static_cast<std::size_t>(f++)], champ);
    }
    return;
  }
  if (seulementRetirer) return;
  int cible = -1;
  if (!suivants.empty()) {
    // The hour takes the place of the first field that follows it.
    cible = IndiceFichier(correspondance_->ColonneDeChamp(suivants.front()));
  } else {
    // With no field after it, the hour takes the first free column past the head.
    for (int f = NombreColonnesTete; f < n; ++f) {
      if (correspondance_->ChampDeColonne(source_->Colonnes[static_cast<std::size_t>(f)]) == nullptr) {
        cible = f;
        break;
      }
    }
  }
  // No free column was found, or the next field's column is not in the file: nothing is changed.
  if (cible < 0) return;
  // The shift to the right stops at the file's last column: the last fields lose theirs.
  std::vector<TChampImportExport*> ordre{heure};
  ordre.insert(ordre.end(), suivants.begin(), suivants.end());
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    const int f = cible + static_cast<int>(k);
    if (f >= n) {
      // The column is looked up at this point, after the earlier fields have moved. With 6 file
      // columns and a target of 4, the third field would need column 6, which does not exist, so
      // it loses any column it still holds from the target on. One placed before the target is
      // kept.
      const std::string ancienne = correspondance_->ColonneDeChamp(ordre[k]);
      if (!ancienne.empty() && IndiceFichier(ancienne) >= cible) correspondance_->Associer(ancienne, nullptr);
      continue;
    }
    correspondance_->Associer(source_->Colonnes[static_cast<std::size_t>(f)], ordre[k]);
  }
}

// The grid's size depends on the associations: an hour that gains a column takes one from the
// tail. The vector is therefore resized before the names are computed again.
void TModeleVisuImportationPlanning::AjusterColonnes() {
  affichees_.resize(static_cast<std::size_t>(NombreColonnesTete + NombreHeures() + NombreQueue()));
  CalculerAffichees();
}

void TModeleVisuImportationPlanning::Relancer() {
  AjusterColonnes();
  Simuler();
}

void TModeleVisuImportationPlanning::BasculerHeure(int colonneGrille) {
  TChampGrilleZOK* h = Heure(colonneGrille);
  if (h == nullptr || correspondance_ == nullptr) return;
  // With both flags false the hour simply changes state.
  Basculer(h, false, false);
  Relancer();
}

void TModeleVisuImportationPlanning::BasculerJour(int colonneGrille) {
  int premiere = 0, derniere = 0;
  if (correspondance_ == nullptr || !BornesJourGrille(colonneGrille, premiere, derniere)) return;
  // Decided once, before the loop, since the first toggle would change the answer. A day of 3
  // hours with one associated loses that one and the other two stay as they are; a day with none
  // has a column sought for each hour.
  const bool donner = JourSansColonne(colonneGrille);
  for (int c = premiere; c <= derniere; ++c) Basculer(Heure(c), donner, !donner);
  // The refresh waits for the end of the loop, so the file is simulated once and not for each
  // hour.
  Relancer();
}

}  // namespace brevanor
