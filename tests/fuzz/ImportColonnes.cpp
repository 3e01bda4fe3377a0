// A delimited text read by the text source into an import of one column per standard
// converter, in mode 0 or 1; every line imported is written back by its fields. The first
// byte chooses the mode (bit 0), the delimiter (bits 1-2) and one skipped line (bit 3).
#include "Fuzz.h"
#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/SourcesTexte.h"

namespace {

using namespace brevanor;

// Ten fields, one for each converter tried, are made while the import is constructed; each row
// taken in is then exported field by field. The exported text is thrown away: the test is that
// conversion in either direction ends in a value or in an EExceptionImportExport.
class TImportFuzz : public TImport {
 public:
  // The call sits in this constructor's body because virtual calls reach this class's overrides
  // only from there on; a base constructor could not reach DefinirChamps.
  TImportFuzz() { Initialiser(); }
  void DefinirChamps() override {
    auto texte = std::make_unique<TChampStdString>("S", false, "", "Texte");
    texte->LongueurMax = 5;
    texte->Epurer = 1;
    AjouterChamp(std::move(texte));
    auto entier = std::make_unique<TChampStringInteger>("I", true, "", "Entier");
    entier->Minimum = -10;
    entier->Maximum = 100;
    AjouterChamp(std::move(entier));
    AjouterChamp(std::make_unique<TChampStringDouble>("R", false, "", "Réel"));
    auto liste = std::make_unique<TChampEnumString>("E", false, "", "Liste");
    for (int i = 0; i < 12; ++i) liste->Valeurs.emplace_back("V" + std::to_string(i), i);
    AjouterChamp(std::move(liste));
    AjouterChamp(std::make_unique<TChampStringBoolean>("B", false, "", "Booléen"));
    auto multi = std::make_unique<TChampStdStringMulti>("M", false, "", "Multi");
    multi->DefinirSousChamps(' ', {"A", "B"}, {3, 5});
    AjouterChamp(std::move(multi));
    AjouterChamp(std::make_unique<TChampStringTelephone>("T", false, "", "Téléphone"));
    auto elements = std::make_unique<TChampStringListe>("L", false, "", "Éléments");
    elements->LongueurMaxElement = 4;
    AjouterChamp(std::move(elements));
    auto duree = std::make_unique<TChampStringDuree>("D", false, "", "Durée");
    // The divisor must stay floating-point: 30 / 1440.0 is about 0.0208, while 30 / 1440 in
    // integers would give a step of 0.
    duree->Pas.Valeur = 30 / 1440.0;
    duree->Maximum.Valeur = 10.0;
    duree->AjouterDureeNommee("DJ", 0.5);
    AjouterChamp(std::move(duree));
    auto date = std::make_unique<TChampStringDate>("J", false, "", "Date");
    date->Minimum = 2;
    AjouterChamp(std::move(date));
  }
  void TraiterLigne(int, const TCorrespondanceImport&) override {
    std::string valeur;
    for (int i = 0; i < NombreChamps(); ++i) {
      // The try is inside the loop, so a field that refuses to export does not keep the following
      // ones from being tried.
      try {
        Champ(i)->Exporter(valeur);
      } catch (const EExceptionImportExport&) {
      }
    }
  }
  void Terminer(const TCorrespondanceImport&) override {}
};

// A fixed day in place of the clock, so that an input gives the same result whenever it is
// replayed.
double Aujourdhui() { return 39000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree e(donnees, taille);
  static constexpr char separateurs[] = {';', ',', '\t', ' '};
  // Declaration order matters: the source receives the address of flux, and the correspondence
  // receives pointers to the import's fields. Locals are destroyed in reverse order, so both go
  // before what they point to.
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(e.Reste.begin(), e.Reste.end()));
  TImportFuzz import;
  import.Reglages.Aujourdhui = Aujourdhui;
  TPossede<TSourceImportTxt> source;
  try {
    // For example, a choice byte of 13 (binary 1101) gives mode 1, separateurs[2], the tab, and
    // one skipped line.
    source.reset(Creer<TSourceImportTxt>(&flux, separateurs[(e.Choix >> 1) & 3], (e.Choix >> 3) & 1));
  } catch (const EExceptionImportExport&) {
    return 0;  // not a text to import: refused whole
  }
  std::unique_ptr<TCorrespondanceImport> correspondance;
  // A refusal here does not end the run: the rows are still imported, through an empty
  // correspondence if none was made.
  try {
    source->LireColonnes(correspondance);
  } catch (const EExceptionImportExport&) {
  }
  if (correspondance == nullptr) correspondance = std::make_unique<TCorrespondanceImport>();
  correspondance->Mode = e.Choix & 1;
  // Column names are overwritten with "1", "2" and so on, so that every field is bound whatever
  // header the text has. The resize only grows the list: a text of 2 columns ends with 10, while
  // one of 12 keeps its last two names.
  for (int i = 0; i < import.NombreChamps(); ++i) {
    const std::string colonne = std::to_string(i + 1);
    source->Colonnes.resize(std::max<std::size_t>(source->Colonnes.size(), static_cast<std::size_t>(i + 1)));
    source->Colonnes[static_cast<std::size_t>(i)] = colonne;
    correspondance->Associer(colonne, import.Champ(i));
  }
  // Only EExceptionImportExport counts as a refusal; an exception of another type leaves the
  // function and stops the fuzzer.
  try {
    import.Importer(*source, *correspondance);
  } catch (const EExceptionImportExport&) {
  }
  fuzz::Ramasser();
  return 0;
}
