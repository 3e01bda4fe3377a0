#include "kernel/Traduction.h"

#include <atomic>
#include <charconv>
#include <mutex>

#include "containers/RetoursLigne.h"
#include "core/objects/Traduction.h"
#include "core/services/ChaineUnicode.h"
#include "core/services/EntitesSgml.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampsValeurs.h"
#include "platform/RessourcesIntegrees.h"
#include "platform/Texte.h"

namespace brevanor {

constexpr TProprieteDeclaree champsTraduction[] = {
    champs::String("Cle"), champs::Integer("IdRessource"), champs::Cardinal("Module"),
    BV_CHAMP_OBJET("ChaineUnicode", TChaineUnicode), BV_CHAMP_OBJET("NoeudTexteSgml", TNoeudTexteSgml)};
BV_DEFINIR_ARTICLE(TTraduction, TArticle, champsTraduction)
BV_DEFINIR_CLASSE(TTableTraductions, TTable)
BV_DEFINIR_CLASSE(TDictionnaire, TObjetInterfacable, INotifiableChangementDeLangue)

// The dictionary's own article of search keys: a table of one position, which notifies
// nobody. Lookups come from any thread under the dictionary lock, so the dictionary does not
// share the process's tables of working copies.
class TTableCleTraduction : public TCustomTable {
 public:
  using TCustomTable::TCustomTable;
  bool EstTableDeTransitoires() const override { return true; }
};

namespace {

constexpr std::string_view MarqueCle = "cle=\"";
constexpr std::string_view FinCle = "\">";
constexpr std::string_view FinChaine = "</chaine>";
constexpr std::string_view MarqueDefinition = "#define ";
constexpr TypeRetourLigne FinsDeLigneCRLF = 0;
constexpr std::int32_t PremiereRessource = 65535;
// Beyond that many keys kept, the kept answers are all forgotten before the next is kept.
constexpr std::size_t MaxNumerosParCle = 4096;

// The stamps of the translation tables' contents, from 1 upwards, across the process.
std::atomic<std::uint64_t> dernierVersionTraductions{0};
std::uint64_t NouvelleVersionTraductions() { return dernierVersionTraductions.fetch_add(1) + 1; }

constexpr std::string_view MsgEspacesCle = "    Il y a des espaces en début ou en fin de la clé '%s'";
constexpr std::string_view MsgRessourceInconnue = "    Chaîne de ressource inconnue %0:s, valeur %1:s";
constexpr std::string_view MsgNombreIncorrect = "'%s' n'est pas une valeur entière correcte";

// --- The dictionary lock ---------------------------------------------------------------------
// The critical section is made on first use; once retired, it is deleted whenever nobody
// holds or waits for it, and made again by the next user.
constinit std::mutex gardeVerrou;
std::recursive_mutex* sectionCritique = nullptr;
std::int32_t occupants = 0;  // threads inside or waiting
bool verrouRetire = false;

// --- The shared dictionary (under the lock) ---------------------------------------------------
TDictionnaire* partage = nullptr;
std::int32_t utilisateurs = 0;
std::uint8_t fermeture = 0;
// Set on the thread that makes the shared dictionary, while it makes it: the lookups of
// that thread answer as if there were no dictionary yet.
thread_local bool enConstruction = false;

bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The resource number of a definition: the digits after the space, at most five.
std::int32_t LireNumero(std::string_view drc, std::size_t debut, std::size_t& fin) {
  std::size_t n = 0;
  while (n < 5 && debut + n < drc.size() && !EstBlanc(drc[debut + n])) ++n;
  const std::string_view texte = drc.substr(debut, n);
  std::int32_t numero = 0;
  const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), numero);
  if (texte.empty() || r.ec != std::errc() || r.ptr != texte.data() + texte.size())
    throw platform::EConvertError(Formater(MsgNombreIncorrect, {texte}));
  fin = debut + n;
  return numero;
}

// The text of a string-table entry from after its opening quote, up to the closing quote
// that is not escaped; fin receives the position after that quote (npos when there is none).
std::string LireTexteDefinition(std::string_view drc, std::size_t debut, std::size_t& fin) {
  std::string texte;
  fin = std::string_view::npos;
  for (std::size_t i = debut; i < drc.size(); ++i) {
    const char c = drc[i];
    if (c == '"') {
      fin = i + 1;
      break;
    }
    if (c == '\\' && i + 1 < drc.size()) {
      const char e = drc[++i];
      texte += e == 'r' ? '\r' : e == 'n' ? '\n' : e;
    } else {
      texte += c;
    }
  }
  return texte;
}

// Holds a table in the loading state for a scope; it then sorts in what waits.
class TChargementTable {
 public:
  explicit TChargementTable(TTable* table) : Table(table), Charge(table->SetEtat(EI_EnChargement)) {}
  ~TChargementTable() {
    if (Charge) (void)Table->SetEtat(EI_Valide);
  }
  TChargementTable(const TChargementTable&) = delete;
  TChargementTable& operator=(const TChargementTable&) = delete;

 private:
  TTable* Table;
  bool Charge;
};

// The object of an object column of the article numero.
template <class T>
T* ObjetDe(TCustomTable* table, std::int32_t colonne, std::int32_t numero) {
  auto* c = dynamic_cast<TChampObject*>(table->Champ(colonne));
  return c != nullptr ? dynamic_cast<T*>(c->GetValeur(numero - 1)) : nullptr;
}

template <class F>
void AvecDictionnaire(F&& f) {
  TDictionnaire* d = TDictionnaire::Obtenir();
  if (d == nullptr) return;
  try {
    const TVerrouDictionnaire verrou;
    f(d);
  } catch (...) {
    TDictionnaire::Relacher();
    throw;
  }
  TDictionnaire::Relacher();
}

// The 8-bit form in the code page; empty when the code page is not installed.
std::string EnPageDeCode(TChaineUnicode* chaine, std::int32_t pageDeCode) {
  try {
    return chaine->GetChaine(pageDeCode);
  } catch (const platform::EConvertError&) {
    return {};
  }
}

// --- The core's entry ----------------------------------------------------------------------
std::string CleTraduite(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

bool RessourceParNom(std::string_view nom, std::string& texte) {
  bool trouve = false;
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TChaineUnicode* c = d->ChaineParCle(nom)) {
      texte = c->GetChaineUTF8();
      trouve = true;
    }
  });
  return trouve;
}

constinit const TTraducteur traducteur{&CleTraduite, &RessourceParNom};

}  // namespace

// ---------------------------------------------------------------------------
// The lock

TVerrouDictionnaire::TVerrouDictionnaire() {
  std::recursive_mutex* section = nullptr;
  {
    const std::lock_guard<std::mutex> g(gardeVerrou);
    if (sectionCritique == nullptr) sectionCritique = new std::recursive_mutex();
    ++occupants;
    section = sectionCritique;
  }
  section->lock();
}

TVerrouDictionnaire::~TVerrouDictionnaire() {
  // The section cannot be deleted while this holder counts among the occupants.
  sectionCritique->unlock();
  const std::lock_guard<std::mutex> g(gardeVerrou);
  if (--occupants == 0 && verrouRetire) {
    delete sectionCritique;
    sectionCritique = nullptr;
  }
}

void TVerrouDictionnaire::Retirer() {
  const std::lock_guard<std::mutex> g(gardeVerrou);
  verrouRetire = true;
  if (occupants == 0 && sectionCritique != nullptr) {
    delete sectionCritique;
    sectionCritique = nullptr;
  }
}

// ---------------------------------------------------------------------------
// The table

TTableTraductions::~TTableTraductions() {
  auto* chaines = dynamic_cast<TChampObject*>(Champ(TTraduction::ColonneChaineUnicode));
  auto* noeuds = dynamic_cast<TChampObject*>(Champ(TTraduction::ColonneNoeudTexteSgml));
  for (const std::int32_t p : PositionsSelonIndex0()) {
    if (chaines != nullptr) {
      brevanor::Liberer(chaines->GetValeur(p));
      chaines->SetValeur(p, nullptr);
    }
    if (noeuds != nullptr) {
      brevanor::Liberer(noeuds->GetValeur(p));
      noeuds->SetValeur(p, nullptr);
    }
  }
}

TTableTraductions::TTableTraductions()
    : TTable(TTraduction::ClasseStatique(), nullptr, true, 1024), FVersion(NouvelleVersionTraductions()) {}

void TTableTraductions::Notifier(TypeEventId evenement, TObject* objet) {
  FVersion = NouvelleVersionTraductions();
  TTable::Notifier(evenement, objet);
}

void TTableTraductions::DeclarerIndex() {
  IndexParCle = AjouterIndex("IDX_TraductionParCle", {{TTraduction::ColonneCle}}, ruiSansRegle);
  IndexParIdRessource =
      AjouterIndex("IDX_TraductionParIdRessource", {{TTraduction::ColonneIdRessource}, {TTraduction::ColonneModule}},
                   ruiCleUniqueSiNonNulle);
}

// ---------------------------------------------------------------------------
// The dictionary

TDictionnaire::TDictionnaire(TJournal* journal) : Journal(journal) {}

void TDictionnaire::Construire() {
  TObjetInterfacable::Construire();
  Entites = CreerPossede<TEntitesHtml>();
  Cles = CreerPossede<TTableCleTraduction>(TTraduction::ClasseStatique(), nullptr, 1);
  std::int32_t position = MaxInt;
  (void)Cles->NouvelArticle(position);
  Cle.reset(TTraduction::ClasseStatique().CreerArticle(Cles.get(), position + 1, EA_Table));
  Table = CreerPossede<TTableTraductions>();
  // The language module of the user's locale, when the configuration names one.
  TChangementDeLangue::ChargerLangue(0, Journal);
  const THandleModule langue = platform::ModuleDeRessources();
  ModuleTraductions = langue != 0 ? langue : platform::HandleModulePrincipal;
  LireListe(Table.get(), ModuleTraductions);
  LireDefinitions(Table.get());
  TChangementDeLangue::AjouterNotifiable(this);
}

TDictionnaire::~TDictionnaire() {
  TChangementDeLangue::SupprimerNotifiable(this);
  TablePreparee.reset();
  Table.reset();
  Entites.reset();
  Cle.reset();
  Cles.reset();
}

void TDictionnaire::Journaliser(const std::string& ligne) const {
  if (Journal != nullptr) Journal->Ajouter(ligne);
}

TDictionnaire* TDictionnaire::Obtenir() {
  const TVerrouDictionnaire verrou;
  if (partage == nullptr) {
    // A lookup made while the dictionary is being made (an error's message) finds none; so
    // does one made after the module's end, when the kernel's field classes may be gone.
    if (enConstruction || fermeture != 0) return nullptr;
    enConstruction = true;
    try {
      partage = Creer<TDictionnaire>();
    } catch (...) {
      enConstruction = false;
      throw;
    }
    enConstruction = false;
  }
  ++utilisateurs;
  return partage;
}

void TDictionnaire::Relacher() {
  const TVerrouDictionnaire verrou;
  if (--utilisateurs == 0 && fermeture != 0) LibererEtNil(partage);
}

void TDictionnaire::Terminer() {
  {
    const TVerrouDictionnaire verrou;
    fermeture = 1;
    if (utilisateurs == 0) LibererEtNil(partage);
  }
  TVerrouDictionnaire::Retirer();
}

bool TDictionnaire::EnConstruction() { return enConstruction; }

void TDictionnaire::Ajouter(TTableTraductions* table, const std::string& cle, TChaineUnicode* chaine,
                            std::int32_t numero, THandleModule module) {
  Cle->SetString(TTraduction::ColonneCle, cle);
  Cle->SetInteger(TTraduction::ColonneIdRessource, numero);
  Cle->SetCardinal(TTraduction::ColonneModule, module);
  Cle->SetObjet(TTraduction::ColonneChaineUnicode, chaine);
  Cle->SetObjet(TTraduction::ColonneNoeudTexteSgml, nullptr);
  // Creating an article points the article object at it: a new one over the key position.
  TPossede<TArticle> article(TTraduction::ClasseStatique().CreerArticle(Cles.get(), Cle->Numero(), EA_Table));
  if (table->CreerArticle(article.get()) == MaxInt) Liberer(chaine);  // refused: the text is nobody's
  Cle->SetObjet(TTraduction::ColonneChaineUnicode, nullptr);
}

void TDictionnaire::LireListe(TTableTraductions* table, THandleModule module) {
  std::string donnees;
  if (!platform::RessourceDeModule(module, "CHAINES", donnees)) return;
  const std::string_view liste = donnees;
  // Every text key has no resource number: no uniqueness rule can refuse one. The table
  // is loaded with its checks held and its indexes sort the articles in once, at the end,
  // in the order of the list, as they would have one by one.
  const TChargementTable chargement(table);
  std::size_t i = 0;
  while (true) {
    const std::size_t marque = liste.find(MarqueCle, i);
    if (marque == std::string_view::npos) break;
    const std::size_t debutCle = marque + MarqueCle.size();
    const std::size_t finCle = liste.find(FinCle, debutCle);
    if (finCle == std::string_view::npos) break;
    const std::size_t debutTexte = finCle + FinCle.size();
    const std::size_t finTexte = liste.find(FinChaine, debutTexte);
    if (finTexte == std::string_view::npos) break;
    // Keys are 8-bit text in Windows-1252.
    const std::string cle =
        platform::DepuisAnsi(platform::VersAnsi(DesechapperSgml(liste.substr(debutCle, finCle - debutCle))));
    if (Journal != nullptr && !cle.empty() && (EstBlanc(cle.front()) || EstBlanc(cle.back())))
      Journaliser(Formater(MsgEspacesCle, {cle}));
    const std::string texte =
        DesechapperSgml(ConvertirRetoursLigne(liste.substr(debutTexte, finTexte - debutTexte), FinsDeLigneCRLF));
    auto* chaine = Creer<TChaineUnicode>();
    chaine->SetChaineUTF8(texte);
    Ajouter(table, cle, chaine, 0, 0);
    i = finTexte + FinChaine.size();
  }
}

void TDictionnaire::LireDefinitions(TTableTraductions* table) {
  // The program is the one code module of the process.
  std::string drc;
  if (platform::RessourceDeModule(platform::HandleModulePrincipal, "DRC", drc))
    LireDefinitions(table, platform::HandleModulePrincipal, drc);
}

void TDictionnaire::LireDefinitions(TTableTraductions* table, THandleModule module, std::string_view drc) {
  std::size_t courant = 0;  // the string table is met in the order of the definitions
  std::size_t i = 0;
  while (true) {
    const std::size_t definition = drc.find(MarqueDefinition, i);
    if (definition == std::string_view::npos) break;
    const std::size_t debutNom = definition + MarqueDefinition.size();
    const std::size_t espace = drc.find(' ', debutNom);
    if (espace == std::string_view::npos) break;
    const std::string nom(drc.substr(debutNom, espace - debutNom));
    const std::int32_t numero = LireNumero(drc, espace + 1, i);

    const std::int32_t present = NumeroParCle(table, nom);
    if (present != MaxInt) {
      // A translation list gave it: it learns its number and module.
      Cles->CopierValeurs(table, present - 1, Cle->GetPosition());
      Cle->SetInteger(TTraduction::ColonneIdRessource, numero);
      Cle->SetCardinal(TTraduction::ColonneModule, module);
      (void)table->EcrireEnNumero(present, Cle.get());
      Cle->SetObjet(TTraduction::ColonneChaineUnicode, nullptr);
      Cle->SetObjet(TTraduction::ColonneNoeudTexteSgml, nullptr);
      continue;
    }
    const std::string entree = "\t" + nom + ",\t\"";
    const std::size_t debutEntree = drc.find(entree, courant);
    if (debutEntree == std::string_view::npos) continue;  // no text: nothing to add
    std::size_t fin = 0;
    const std::string texte = ConvertirRetoursLigne(LireTexteDefinition(drc, debutEntree + entree.size(), fin),
                                                    FinsDeLigneCRLF);
    if (fin == std::string_view::npos) break;  // the list ends inside a text
    courant = fin;
    if (texte.empty()) continue;
    auto* chaine = Creer<TChaineUnicode>();
    chaine->SetChaineUTF8(texte);
    Ajouter(table, nom, chaine, numero, module);
    Journaliser(Formater(MsgRessourceInconnue, {nom, "\"" + texte + "\""}));
  }
}

std::int32_t TDictionnaire::NumeroParCle(TTableTraductions* table, std::string_view cle) {
  // A key is a text column: texts that differ only by case are the same key. The first
  // article of the equal keys in the index answers.
  Cle->SetString(TTraduction::ColonneCle, std::string(cle));
  Cle->SetIndiceHint(0);
  const std::int32_t index = table->GetIndexParCle();
  std::uint8_t etat = 2;
  const std::int32_t rang = table->Rechercher(Cle.get(), index, etat);
  if (etat != 0) return MaxInt;
  return table->PositionSelonIndex(rang, index);
}

std::int32_t TDictionnaire::NumeroCourantParCle(std::string_view cle) {
  TTableTraductions* table = Table.get();
  // While loading, the articles written wait to be sorted in: the search answers alone.
  if (table->GetEtat() != EI_Valide) return NumeroParCle(table, cle);
  if (table != TableDesNumeros || table->Version() != VersionDesNumeros) {
    NumerosParCle.clear();
    TableDesNumeros = table;
    VersionDesNumeros = table->Version();
  }
  if (const auto trouve = NumerosParCle.find(cle); trouve != NumerosParCle.end()) return trouve->second;
  const std::int32_t numero = NumeroParCle(table, cle);
  if (NumerosParCle.size() >= MaxNumerosParCle) NumerosParCle.clear();
  NumerosParCle.emplace(std::string(cle), numero);
  return numero;
}

std::int32_t TDictionnaire::NumeroParRessource(std::int32_t numero, THandleModule module) {
  Cle->SetInteger(TTraduction::ColonneIdRessource, numero);
  Cle->SetCardinal(TTraduction::ColonneModule, module);
  Cle->SetIndiceHint(0);
  std::uint8_t etat = 2;
  const std::int32_t rang = Table->Rechercher(Cle.get(), Table->GetIndexParIdRessource(), etat);
  if (etat != 0) return MaxInt;
  return Table->PositionSelonIndex(rang, Table->GetIndexParIdRessource());
}

TChaineUnicode* TDictionnaire::ChaineParCle(std::string_view cle) {
  const TVerrouDictionnaire verrou;
  const std::int32_t numero = NumeroCourantParCle(cle);
  if (numero == MaxInt) return nullptr;
  return ObjetDe<TChaineUnicode>(Table.get(), TTraduction::ColonneChaineUnicode, numero);
}

TChaineUnicode* TDictionnaire::ChaineParRessource(std::int32_t numero, THandleModule module) {
  const TVerrouDictionnaire verrou;
  const std::int32_t n = NumeroParRessource(numero, module);
  if (n == MaxInt) return nullptr;
  return ObjetDe<TChaineUnicode>(Table.get(), TTraduction::ColonneChaineUnicode, n);
}

TNoeudTexteSgml* TDictionnaire::NoeudParCle(std::string_view cle) {
  const TVerrouDictionnaire verrou;
  const std::int32_t numero = NumeroCourantParCle(cle);
  if (numero == MaxInt) return nullptr;
  auto* noeuds = dynamic_cast<TChampObject*>(Table->Champ(TTraduction::ColonneNoeudTexteSgml));
  auto* noeud = dynamic_cast<TNoeudTexteSgml*>(noeuds->GetValeur(numero - 1));
  if (noeud == nullptr) {
    auto* chaine = ObjetDe<TChaineUnicode>(Table.get(), TTraduction::ColonneChaineUnicode, numero);
    noeud = Creer<TNoeudTexteSgml>(Entites.get(), 0u);
    noeud->SetTexteUTF8(chaine != nullptr ? chaine->GetChaineUTF8() : std::string());
    // The column is in no index: the value goes straight into the article.
    noeuds->SetValeur(numero - 1, noeud);
  }
  return noeud;
}

bool TDictionnaire::Preparer(THandleModule module) {
  const TVerrouDictionnaire verrou;
  TPossede<TTableTraductions> nouvelle = CreerPossede<TTableTraductions>();
  LireListe(nouvelle.get(), module);
  if (nouvelle->GetNombre() == 0) return false;
  LireDefinitions(nouvelle.get());
  TablePreparee = std::move(nouvelle);
  ModulePrepare = module;
  return true;
}

void TDictionnaire::Appliquer(THandleModule module) {
  const TVerrouDictionnaire verrou;
  if (TablePreparee == nullptr) return;  // nothing prepared: the current table stays
  Table.reset();
  Table = std::move(TablePreparee);
  NumerosParCle.clear();
  TableDesNumeros = nullptr;
  ModuleTraductions = std::exchange(ModulePrepare, 0);
}

// ---------------------------------------------------------------------------
// Lookups

void Traduire(std::string_view cle, std::int32_t pageDeCode, std::string& texte) {
  texte.clear();
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TChaineUnicode* c = d->ChaineParCle(cle)) texte = EnPageDeCode(c, pageDeCode);
  });
}

void TraduireCle(std::string_view cle, std::string& texte) {
  texte.clear();
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TChaineUnicode* c = d->ChaineParCle(cle)) texte = c->GetChaineUTF8();
  });
}

std::string TraduireOuCle(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte.empty() ? std::string(cle) : texte;
}

void TraduireFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments, std::string& texte) {
  std::string format;
  TraduireCle(cle, format);
  texte = Formater(format, arguments);
}

void TraduireSgml(std::string_view cle, std::int32_t pageDeCode, std::string& texte) {
  texte.clear();
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TNoeudTexteSgml* n = d->NoeudParCle(cle)) texte = EnPageDeCode(n, pageDeCode);
  });
}

void TraduireRessource(std::int32_t numero, THandleModule module, std::int32_t pageDeCode, std::string& texte) {
  texte.clear();
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TChaineUnicode* c = d->ChaineParRessource(numero, module)) texte = EnPageDeCode(c, pageDeCode);
  });
}

void TraduireRessourceUTF8(std::int32_t numero, THandleModule module, std::string& texte) {
  texte.clear();
  AvecDictionnaire([&](TDictionnaire* d) {
    if (TChaineUnicode* c = d->ChaineParRessource(numero, module)) texte = c->GetChaineUTF8();
  });
}

bool VerifierModuleDeRessources() {
  std::string premiere;
  std::string cle;
  TraduireRessourceUTF8(PremiereRessource, platform::HandleModulePrincipal, premiere);
  TraduireRessourceUTF8(0, 0, cle);
  return !premiere.empty() && !cle.empty();
}

void InitialiserTraduction() {
  InstallerTraducteur(&traducteur);
  std::string texte;
  TraduireRessourceUTF8(0, 0, texte);
}

void FinaliserTraduction() {
  InstallerTraducteur(nullptr);
  TDictionnaire::Terminer();
}

}  // namespace brevanor
