/*
 * Runs column imports and exports over a tree of named fields, and turns the failures of single
 * lines or records into one report at the end. An import resets its fields, lets the source fill
 * them through the correspondence, resets incomplete sets, then hands the line to TraiterLigne; an
 * export loads a record with Suivant and lets the sink read the fields. Correspondences hold plain
 * pointers to fields owned by the TImport or TExport, so they are built after Initialiser and must
 * not be used once those fields are gone. Fields likewise point at the run's Reglages.
 * EExceptionImportExport marks an error the loops can collect; another exception ends the run
 * after Fin.
 */
#include "exchange/columns/ImportExport.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// The arguments of these texts are positional: the set's label comes first, then the field's. A
// translation has to keep that order.
constexpr TChaineDeRessource RS_EnsembleExigeChamp{
    "ImportExport_RS_EnsembleExigeChamp",
    "L'utilisation de l'ensemble de champs \"%s\" exige de spécifier le champ obligatoire \"%s\"."};
constexpr TChaineDeRessource RS_EnsembleChampVide{
    "ImportExport_RS_EnsembleChampVide",
    "L'ensemble de champs \"%s\" ne sera pas importé car le champ obligatoire \"%s\" est vide."};
// The second %s carries no quotes of its own, because EstComplet passes a list whose labels are
// already quoted.
constexpr TChaineDeRessource RS_EnsembleChampsVides{
    "ImportExport_RS_EnsembleChampsVides",
    "L'ensemble de champs \"%s\" ne sera pas importé car les champs obligatoires %s sont vides."};
constexpr TChaineDeRessource RS_ChampImporteIncorrect{"ImportExport_RS_ChampImporteIncorrect",
                                                      "Champ %s importé incorrect : %s"};
constexpr TChaineDeRessource RS_ChampExporteNonRenseigne{"ImportExport_RS_ChampExporteNonRenseigne",
                                                         "Export : champ exporté %s non renseigné"};
constexpr TChaineDeRessource RS_ChampExporteIncorrect{"ImportExport_RS_ChampExporteIncorrect",
                                                      "Champ %s exporté incorrect : %s"};
constexpr TChaineDeRessource RS_ImportIncomplet{"ImportExport_RS_ImportIncomplet",
                                                "Certaines données n'ont pas pu être importées"};
constexpr TChaineDeRessource RS_ExportIncomplet{"ImportExport_RS_ExportIncomplet",
                                                "Certaines données n'ont pas pu être exportées"};
constexpr TChaineDeRessource RS_ChampObligatoireNonSpecifie{"ImportExport_RS_ChampObligatoireNonSpecifie",
                                                            "Le champ obligatoire \"%s\" n'est pas spécifié"};
constexpr TChaineDeRessource RS_ChampDansEnsemble{
    "ImportExport_RS_ChampDansEnsemble",
    "Le champ spécifié \"%s\" fait partie d'un ensemble de champs nommé \"%s\"."};
constexpr TChaineDeRessource RS_ContraintesChamps{"ImportExport_RS_ContraintesChamps",
                                                  "Les contraintes sur les champs ne sont pas respectées :"};
constexpr TChaineDeRessource RS_ChampEnDouble{"ImportExport_RS_ChampEnDouble",
                                              "Le champ %s est déjà défini"};

// Moves the details behind the messages, so they read as the explanation of the line just added.
// The clear matters: moved-from strings stay in the vector, and the caller reuses it for the next
// field.
void Completer(std::vector<std::string>& messages, std::vector<std::string>& details) {
  messages.insert(messages.end(), std::make_move_iterator(details.begin()), std::make_move_iterator(details.end()));
  details.clear();
}

}  // namespace

// The resource text is looked up first and formatted afterwards, so the arguments fill the %s of
// the text that TexteRessource returns.
std::string TexteRessourceFormate(const TChaineDeRessource& chaine, std::initializer_list<TArgFormat> args) {
  return Formater(TexteRessource(chaine), args);
}

// Goes through UTF-32 so that upper-casing works on whole characters and not on the bytes of an
// accented letter. The result serves as a comparison and sort key; the messages quote the original
// spelling.
std::string CleSansCasse(std::string_view texte) {
  return platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(texte)));
}

// Identical texts are settled by the first test, which spares the two conversions.
bool MemeTexteSansCasse(std::string_view a, std::string_view b) {
  return a == b || CleSansCasse(a) == CleSansCasse(b);
}

// --- Fields -----------------------------------------------------------------------------

TChampImportExport::TChampImportExport(std::string nom, bool obligatoire, std::string libelleCourt,
                                       std::string libelle)
    : Nom(std::move(nom)),
      LibelleCourt(libelleCourt.empty() ? libelle : std::move(libelleCourt)),
      Libelle(std::move(libelle)),
      Obligatoire(obligatoire) {}

// A plain field ignores the messages: the caller, which knows whether the field stands alone or in
// a set, words them. The counter therefore counts single fields, not sets.
bool TChampImportExport::EstSpecifie(const TCorrespondanceImport& correspondance, int* manquants,
                                     std::vector<std::string>*) const {
  if (correspondance.EstAssocie(this)) return true;
  if (manquants != nullptr) ++*manquants;
  return false;
}

void TChampImportExport::AjouterInfos(std::vector<std::string>& lignes) const {
  // Inserting at the front before calling the parent puts the outermost set on top: the recursion
  // adds each ancestor's lines above those already there.
  lignes.insert(lignes.begin(), Infos.begin(), Infos.end());
  if (Parent != nullptr) Parent->AjouterInfos(lignes);
}

// A mandatory field of a set that no column touches is not missing, since leaving a whole set out
// is allowed here. Only the direct fields of the parent are looked at.
bool TChampImportExport::ManqueDansCorrespondance(const TCorrespondanceImport& correspondance) const {
  return Obligatoire && !correspondance.EstAssocie(this) &&
         (Parent == nullptr || Parent->AuMoinsUnAssocie(correspondance));
}

// Builds the dotted path from the outermost set down: a field "B" in a set "A" gives "A.B".
// ChampParNom splits the same form, which lets VersProprietes and CorrespondanceDepuisProprietes
// exchange names.
std::string TChampImportExport::NomComplet() const {
  return Parent != nullptr ? Parent->NomComplet() + "." + Nom : Nom;
}

// A field without parent has no set to complete, so it answers true and leaves the message
// untouched.
bool TChampImportExport::EnsembleComplet(std::string* message) const {
  return Parent == nullptr || Parent->EstComplet(message);
}

// One optional set anywhere above is enough to make the field optional: a mandatory field in an
// optional set gives false.
bool TChampImportExport::EstObligatoireEffectif() const {
  return Obligatoire && (Parent == nullptr || Parent->EstObligatoireEffectif());
}

// --- Sets -------------------------------------------------------------------------------

TChampImportExportComposite::TChampImportExportComposite(std::string nom, bool obligatoire,
                                                         std::vector<TPossedeChamp> champs)
    : TChampImportExport(std::move(nom), obligatoire, {}, {}), champs_(std::move(champs)) {
  // Null entries go first, because the loops of this class dereference each field without testing
  // it.
  std::erase(champs_, nullptr);
  // The back pointer is not owning. It holds as long as the set keeps the field, which it does
  // through champs_.
  for (auto& c : champs_) c->Parent = this;
}

bool TChampImportExportComposite::EstSpecifie(const TCorrespondanceImport& correspondance, int* manquants,
                                              std::vector<std::string>* messages) const {
  // A column given to the set itself satisfies it, whatever its fields have.
  if (correspondance.EstAssocie(this)) return true;
  bool specifie = true;
  // The loop does not stop at the first missing field, so that the counter and the messages cover
  // them all. Nested sets pass the same counter down and are not counted themselves: a set lacking
  // two plain mandatory fields adds 2.
  for (const auto& c : champs_) {
    if (!c->Obligatoire || c->EstSpecifie(correspondance, manquants, messages)) continue;
    specifie = false;
    if (messages != nullptr) messages->push_back(TexteRessourceFormate(RS_EnsembleExigeChamp, {Libelle, c->Libelle}));
  }
  return specifie;
}

void TChampImportExportComposite::AjouterInfos(std::vector<std::string>& lignes) const {
  // The label is inserted before the base adds Infos at the front, so it ends up just below the
  // set's own Infos and above the lines of its field.
  if (AfficherLibelle) lignes.insert(lignes.begin(), Libelle);
  TChampImportExport::AjouterInfos(lignes);
}

// Hands the pointer down the whole tree, so a single call on a top-level set reaches its nested
// fields, including the call with null that detaches them.
void TChampImportExportComposite::DefinirReglages(const TReglagesRegionaux* reglages) {
  TChampImportExport::DefinirReglages(reglages);
  for (auto& c : champs_) c->DefinirReglages(reglages);
}

TChampImportExport* TChampImportExportComposite::Champ(int indice) const {
  return champs_.at(static_cast<std::size_t>(indice)).get();
}

// The first field whose name matches decides: if the path goes on and that field is not a set, the
// search ends with null and does not try a later field of the same name. The index depuis moves
// one part deeper at each level.
TChampImportExport* TChampImportExportComposite::ChampParChemin(const std::vector<std::string>& parties,
                                                                std::size_t depuis) const {
  if (depuis >= parties.size()) return nullptr;
  for (const auto& c : champs_) {
    if (!MemeTexteSansCasse(c->Nom, parties[depuis])) continue;
    if (depuis + 1 == parties.size()) return c.get();
    auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c.get());
    return ensemble != nullptr ? ensemble->ChampParChemin(parties, depuis + 1) : nullptr;
  }
  return nullptr;
}

bool TChampImportExportComposite::AuMoinsUnAssocie(const TCorrespondanceImport& correspondance) const {
  return std::any_of(champs_.begin(), champs_.end(),
                     [&](const TPossedeChamp& c) { return correspondance.EstAssocie(c.get()); });
}

// Reinitialiser does nothing on a set, so nested sets need the explicit recursion for their fields
// to be reset.
void TChampImportExportComposite::ReinitialiserTout() {
  for (auto& c : champs_) {
    c->Reinitialiser();
    if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c.get())) ensemble->ReinitialiserTout();
  }
}

// A nested set answers false to EstVide, so it does not count as empty here; its own completeness
// is checked by ControlerEnsemble. Optional fields are ignored.
bool TChampImportExportComposite::EstComplet(std::string* message) const {
  std::vector<std::string> vides;
  for (const auto& c : champs_) {
    if (!c->Obligatoire || !c->EstVide()) continue;
    // Without a message to compose, the first empty field settles the answer.
    if (message == nullptr) return false;
    vides.push_back(c->Libelle);
  }
  if (vides.empty()) return true;
  if (vides.size() == 1) {
    *message = TexteRessourceFormate(RS_EnsembleChampVide, {Libelle, vides.front()});
  } else {
    // Two empty fields labelled A and B give the text "A", "B", quotes included, which the message
    // inserts as it is.
    std::string liste;
    for (const auto& v : vides) liste += (liste.empty() ? "\"" : ", \"") + v + "\"";
    *message = TexteRessourceFormate(RS_EnsembleChampsVides, {Libelle, liste});
  }
  return false;
}

// Works from the outside in. Resetting an incomplete set already clears everything below it, so
// the nested sets are visited only when this one is complete; an incomplete nested set is then
// reset without touching its parent.
void TChampImportExportComposite::ControlerEnsemble() {
  if (!EstComplet(nullptr)) {
    ReinitialiserTout();
    return;
  }
  for (auto& c : champs_) {
    if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c.get())) ensemble->ControlerEnsemble();
  }
}

TChampImportExport* TOutilManipulationChamps::ChampParNom(const std::vector<TChampImportExport*>& liste,
                                                          std::string_view nom) {
  // Splits on the dots, giving at least one part even for an empty name, so parties.front() is
  // valid. "A.B" gives the parts A and B; the list settles A, then ChampParChemin starts at index
  // 1.
  std::vector<std::string> parties;
  std::size_t debut = 0;
  for (;;) {
    std::size_t point = nom.find('.', debut);
    parties.emplace_back(nom.substr(debut, point == std::string_view::npos ? std::string_view::npos : point - debut));
    if (point == std::string_view::npos) break;
    debut = point + 1;
  }
  for (TChampImportExport* c : liste) {
    if (c == nullptr || !MemeTexteSansCasse(c->Nom, parties.front())) continue;
    if (parties.size() == 1) return c;
    auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c);
    return ensemble != nullptr ? ensemble->ChampParChemin(parties, 1) : nullptr;
  }
  return nullptr;
}

// --- Import correspondence --------------------------------------------------------------

bool TCorrespondanceImport::Iterateur::Suivant() {
  // The position starts at -1, so the increment before the test makes the first call look at
  // column 0. Columns known without field are skipped.
  while (++position_ < c_->NombreColonnes()) {
    if (c_->Champ(position_) != nullptr) return true;
  }
  return false;
}

// Null before the first Suivant and once the end is passed, thanks to the two bounds.
TChampImportExport* TCorrespondanceImport::Iterateur::Courant() const {
  return position_ >= 0 && position_ < c_->NombreColonnes() ? c_->Champ(position_) : nullptr;
}

// When the column is absent, the index returned is where it must be inserted to keep colonnes_
// sorted by Cle, and it may equal the size. Callers must test trouve before reading at it.
int TCorrespondanceImport::Position(std::string_view colonne, bool& trouve) const {
  std::string cle = CleSansCasse(colonne);
  auto it = std::lower_bound(colonnes_.begin(), colonnes_.end(), cle,
                             [](const TColonne& c, const std::string& k) { return c.Cle < k; });
  trouve = it != colonnes_.end() && it->Cle == cle;
  return static_cast<int>(it - colonnes_.begin());
}

void TCorrespondanceImport::Associer(std::string_view colonne, TChampImportExport* champ) {
  bool trouve = false;
  int position = Position(colonne, trouve);
  // Frees the field from its former column first, which keeps a field in one column at most. That
  // column stays in the list without field. A null field skips this step, as many columns may be
  // without one.
  if (champ != nullptr) {
    for (std::size_t i = 0; i < colonnes_.size(); ++i) {
      if (colonnes_[i].Champ == champ && static_cast<int>(i) != (trouve ? position : -1)) colonnes_[i].Champ = nullptr;
    }
  }
  if (trouve) {
    // Only the field changes: the column keeps the spelling under which it was first recorded.
    colonnes_[static_cast<std::size_t>(position)].Champ = champ;
  } else {
    colonnes_.insert(colonnes_.begin() + position, TColonne{std::string(colonne), CleSansCasse(colonne), champ});
  }
}

TChampImportExport* TCorrespondanceImport::ChampDeColonne(std::string_view colonne) const {
  bool trouve = false;
  int position = Position(colonne, trouve);
  return trouve ? colonnes_[static_cast<std::size_t>(position)].Champ : nullptr;
}

TChampImportExport* TCorrespondanceImport::Champ(int indice) const {
  return colonnes_.at(static_cast<std::size_t>(indice)).Champ;
}

const std::string& TCorrespondanceImport::Colonne(int indice) const {
  return colonnes_.at(static_cast<std::size_t>(indice)).Nom;
}

std::string TCorrespondanceImport::ColonneDeChamp(const TChampImportExport* champ) const {
  if (champ == nullptr) return {};
  for (const auto& c : colonnes_) {
    if (c.Champ == champ) return c.Nom;
  }
  return {};
}

// Wraps whatever standard exception the field raises into EExceptionImportExport with the column's
// name. This is what lets the loop of TImport::Importer reject the line and carry on.
bool TCorrespondanceImport::ImporterColonne(std::string_view colonne, const std::string& valeur) const {
  TChampImportExport* champ = ChampDeColonne(colonne);
  if (champ == nullptr) return false;
  try {
    champ->Importer(valeur, Mode);
  } catch (const std::exception& e) {
    throw EExceptionImportExport(TexteRessourceFormate(RS_ChampImporteIncorrect, {colonne, e.what()}));
  }
  return true;
}

// The bag is emptied or created first, so nothing of an earlier correspondence remains. Columns
// without field are left out and are therefore not restored by CorrespondanceDepuisProprietes.
void TCorrespondanceImport::VersProprietes(TPossede<TProprietes>& proprietes) const {
  if (proprietes == nullptr) {
    proprietes = CreerPossede<TProprietes>();
  } else {
    proprietes->Vider();
  }
  for (const auto& c : colonnes_) {
    if (c.Champ != nullptr) proprietes->Modifier(c.Nom, ValeurPropChaine(c.Champ->NomComplet()));
  }
}

// --- Export correspondence --------------------------------------------------------------

void TCorrespondanceExport::Ajouter(TChampImportExport* champ) {
  if (champ == nullptr) return;
  // Removing the field before appending it keeps it in a single column; the columns after its old
  // place move down by one.
  std::erase_if(colonnes_, [&](const auto& c) { return c.second == champ; });
  colonnes_.emplace_back(champ->Nom, champ);
}

TChampImportExport* TCorrespondanceExport::Champ(int indice) const {
  return colonnes_.at(static_cast<std::size_t>(indice)).second;
}

void TCorrespondanceExport::ExporterColonne(int indice, std::string& nom, std::string& valeur) const {
  const auto& colonne = colonnes_.at(static_cast<std::size_t>(indice));
  // The name is set before anything can fail, because both error messages quote it.
  nom = colonne.first;
  if (colonne.second == nullptr) throw EExceptionImportExport(TexteRessourceFormate(RS_ChampExporteNonRenseigne, {nom}));
  try {
    colonne.second->Exporter(valeur);
  } catch (const std::exception& e) {
    throw EExceptionImportExport(TexteRessourceFormate(RS_ChampExporteIncorrect, {nom, e.what()}));
  }
}

void TCorrespondanceExport::VersProprietes(TPossede<TProprietes>& proprietes) const {
  if (proprietes == nullptr) {
    proprietes = CreerPossede<TProprietes>();
  } else {
    proprietes->Vider();
  }
  // Stores the place of each column under the field's own name, not its dotted path.
  // TExport::CorrespondanceDepuisProprietes looks fields up by that same name.
  for (std::size_t i = 0; i < colonnes_.size(); ++i) {
    proprietes->Modifier(colonnes_[i].first, ValeurPropEntier(static_cast<std::int32_t>(i)));
  }
}

BV_DEFINIR_CLASSE(TSourceImport, TObjetInterfacable)
BV_DEFINIR_CLASSE(TSourceExport, TObjetInterfacable)

// --- Import -----------------------------------------------------------------------------

void TImport::Initialiser() {
  if (initialise_) return;
  // Set before the call, so a DefinirChamps that comes back here does not define the fields twice.
  initialise_ = true;
  DefinirChamps();
}

std::vector<TChampImportExport*> TImport::Liste() const {
  std::vector<TChampImportExport*> liste;
  for (const auto& c : champs_) liste.push_back(c.get());
  return liste;
}

// The field keeps a pointer to the Reglages member, so later changes to the settings reach it
// without another call.
void TImport::AjouterChamp(TPossedeChamp champ) {
  if (champ == nullptr) return;
  champ->DefinirReglages(&Reglages);
  champs_.push_back(std::move(champ));
}

TChampImportExport* TImport::Champ(int indice) const { return champs_.at(static_cast<std::size_t>(indice)).get(); }

// Compares top-level names only; a dotted path finds nothing. The settings pointer is withdrawn
// because the caller may keep the field longer than this import lives.
TPossedeChamp TImport::ExtraireChamp(std::string_view nom) {
  for (auto it = champs_.begin(); it != champs_.end(); ++it) {
    if (MemeTexteSansCasse((*it)->Nom, nom)) {
      TPossedeChamp champ = std::move(*it);
      champs_.erase(it);
      champ->DefinirReglages(nullptr);
      return champ;
    }
  }
  return nullptr;
}

TChampImportExport* TImport::ChampParNom(std::string_view nom) const {
  return TOutilManipulationChamps::ChampParNom(Liste(), nom);
}

void TImport::ReinitialiserChamps() {
  for (auto& c : champs_) {
    c->Reinitialiser();
    if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c.get())) ensemble->ReinitialiserTout();
  }
}

void TImport::ControlerEnsembles() {
  for (auto& c : champs_) {
    if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(c.get())) ensemble->ControlerEnsemble();
  }
}

void TImport::VerifierCorrespondance(const TCorrespondanceImport& correspondance) const {
  int erreurs = 0;
  std::vector<std::string> messages, details;
  for (const auto& c : champs_) {
    // The counter is not passed here: a mandatory field counts as one error, even when it is a set
    // lacking several fields. The details gathered from a set follow its message.
    if (!c->Obligatoire || c->EstSpecifie(correspondance, nullptr, &details)) {
      details.clear();
      continue;
    }
    ++erreurs;
    messages.push_back(TexteRessourceFormate(RS_ChampObligatoireNonSpecifie, {c->Libelle}));
    Completer(messages, details);
  }
  // Second check, for sets used in part, optional ones included: one associated field requires the
  // mandatory fields beside it. Here each missing plain field counts, so a column whose set lacks
  // two of them adds 2 to erreurs.
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    TChampImportExport* champ = correspondance.Champ(i);
    if (champ == nullptr || champ->Parent == nullptr) continue;
    if (champ->Parent->EstSpecifie(correspondance, &erreurs, &details)) {
      details.clear();
      continue;
    }
    messages.push_back(TexteRessourceFormate(RS_ChampDansEnsemble, {champ->Libelle, champ->Parent->Libelle}));
    Completer(messages, details);
  }
  if (erreurs > 0) throw ERapportErreurCorrespondance(TexteRessource(RS_ContraintesChamps), std::move(messages), erreurs);
}

// The former correspondence is replaced even when there is no bag, so the caller gets an empty one
// and not null. Properties that are not texts, or that name an unknown field, are skipped and
// their columns are not recorded.
void TImport::CorrespondanceDepuisProprietes(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                             const TProprietes* proprietes) const {
  correspondance = std::make_unique<TCorrespondanceImport>();
  if (proprietes == nullptr) return;
  for (int i = 0; i < proprietes->Nombre(); ++i) {
    std::string nom;
    TypeValeurProp valeur = proprietes->LireParIndex(i, nom);
    if (valeur.Genre() != tvString) continue;
    if (TChampImportExport* champ = ChampParNom(valeur.Chaine())) correspondance->Associer(nom, champ);
  }
}

int TImport::Importer(TSourceImport& source, const TCorrespondanceImport& correspondance) {
  Initialiser();
  std::vector<std::string> messages;
  // Both calls come before the try: if one of them raises, Fin is not called.
  source.DefinirReglages(&Reglages);
  Debut();
  int lignes = 0;
  try {
    source.Debut();
    while (source.LigneDisponible()) {
      try {
        // The reset must precede the reading, or a column absent from this line would leave the
        // previous line's value in its field. The sets are checked after the reading and before
        // TraiterLigne, which thus sees incomplete sets at their defaults.
        ReinitialiserChamps();
        source.ImporterLigne(correspondance);
        ControlerEnsembles();
        TraiterLigne(lignes, correspondance);
        // Reached only when the whole line went through. With three lines of which the second is
        // rejected, TraiterLigne receives 0 for the first and 1 for the third, and the run counts
        // 2.
        ++lignes;
      } catch (const EExceptionImportExport& e) {
        messages.emplace_back(e.what());
      }
    }
    // Terminer runs even after rejected lines, and its own error joins the same report.
    try {
      Terminer(correspondance);
    } catch (const EExceptionImportExport& e) {
      messages.emplace_back(e.what());
    }
    // Raised inside the outer try on purpose of order: the handler below calls Fin, then passes
    // the report on. The lines that succeeded have been handed to TraiterLigne by then.
    if (!messages.empty()) throw ERapportErreurImportExport(TexteRessource(RS_ImportIncomplet), std::move(messages));
  } catch (...) {
    Fin();
    throw;
  }
  Fin();
  return lignes;
}

// --- Export -----------------------------------------------------------------------------

void TExport::Initialiser() {
  if (initialise_) return;
  initialise_ = true;
  DefinirChamps();
}

// The binary search gives both the duplicate test and the insertion point that keeps champs_
// sorted. On a duplicate the exception leaves the list as it was, and the refused field is
// destroyed with the parameter.
void TExport::AjouterChamp(TPossedeChamp champ) {
  if (champ == nullptr) return;
  std::string cle = CleSansCasse(champ->Nom);
  auto it = std::lower_bound(champs_.begin(), champs_.end(), cle,
                             [](const TPossedeChamp& c, const std::string& k) { return CleSansCasse(c->Nom) < k; });
  if (it != champs_.end() && CleSansCasse((*it)->Nom) == cle) {
    throw EExceptionImportExport(TexteRessourceFormate(RS_ChampEnDouble, {champ->Nom}));
  }
  champ->DefinirReglages(&Reglages);
  champs_.insert(it, std::move(champ));
}

TChampImportExport* TExport::Champ(int indice) const { return champs_.at(static_cast<std::size_t>(indice)).get(); }

TChampImportExport* TExport::ChampParNom(std::string_view nom) const {
  std::vector<TChampImportExport*> liste;
  for (const auto& c : champs_) liste.push_back(c.get());
  return TOutilManipulationChamps::ChampParNom(liste, nom);
}

void TExport::CorrespondanceDepuisProprietes(std::unique_ptr<TCorrespondanceExport>& correspondance,
                                             const TProprietes* proprietes) const {
  correspondance = std::make_unique<TCorrespondanceExport>();
  if (proprietes == nullptr) {
    for (const auto& c : champs_) correspondance->Ajouter(c.get());
    return;
  }
  // One place per property. An index outside the range is ignored, and when two fields claim the
  // same index the later one in name order takes it.
  std::vector<TChampImportExport*> places(static_cast<std::size_t>(proprietes->Nombre()), nullptr);
  for (const auto& c : champs_) {
    TypeValeurProp valeur;
    if (!proprietes->Trouver(c->Nom, valeur) || valeur.Genre() != tvInteger) continue;
    std::int32_t indice = valeur.Entier();
    if (indice >= 0 && indice < static_cast<std::int32_t>(places.size())) places[static_cast<std::size_t>(indice)] = c.get();
  }
  // Ajouter ignores null, so unused places close up: with three properties and fields at 0 and 2,
  // the columns are 0 and 1.
  for (TChampImportExport* c : places) correspondance->Ajouter(c);
}

std::string MessageExportIncomplet() { return TexteRessource(RS_ExportIncomplet); }

int TExport::Exporter(TSourceExport& sink, const TCorrespondanceExport& correspondance) {
  Initialiser();
  std::vector<std::string> messages;
  int ecrits = 0;
  Debut();
  try {
    sink.Debut(correspondance);
    // Suivant stands outside the inner try, so an error while loading a record ends the run,
    // whereas one while writing it is collected and the next record follows.
    while (Suivant()) {
      try {
        sink.EcrireLigne(correspondance);
        ++ecrits;
      } catch (const EExceptionImportExport& e) {
        messages.emplace_back(e.what());
      }
    }
    // The sink is closed before Fin releases the run, and only when the loop reached its end; the
    // handler below calls the export's Fin alone.
    sink.Fin();
  } catch (...) {
    Fin();
    throw;
  }
  Fin();
  // Comes after Fin and outside the try, so Fin is not called a second time. The sink has already
  // been closed with the records that could be written.
  if (!messages.empty()) throw ERapportErreurImportExport(MessageExportIncomplet(), std::move(messages));
  return ecrits;
}

}  // namespace brevanor
