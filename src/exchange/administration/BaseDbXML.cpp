/*
 * Imports XML files in two stages: the chosen files are read into this base's own tables, then
 * those tables are transferred to the program's base inside one transaction. Executer drives the
 * run: it creates the file objects and the tables, reads, transfers, empties the file list and
 * reports. The stages hand on a TErreurStatut pointer, where null means carry on; Rapporter takes
 * the last one and frees it. The trace and the wait window are shared by all stages. The
 * conversions at the end turn XML text into values or records.
 */
#include "exchange/administration/BaseDbXML.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>

#include "core/objects/Format.h"
#include "core/objects/Trace.h"
#include "core/objects/Traduction.h"
#include "exchange/administration/LecteurDbXML.h"
#include "exchange/columns/ImportExport.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "kernel/Champs.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ErreurTransfert{"BaseDbXML_RS_ErreurTransfert",
                                                "%s - Erreur lors du transfert vers Brevanor - %s"};
constexpr TChaineDeRessource RS_FichierInexistant{"BaseDbXML_RS_FichierInexistant", "Le fichier %s n'existe pas !"};
constexpr TChaineDeRessource RS_ImportTermine{"BaseDbXML_RS_ImportTermine", "Import terminé"};
constexpr TChaineDeRessource RS_Importation{"BaseDbXML_RS_Importation", "Importation du fichier %s"};
constexpr TChaineDeRessource RS_ArticleInexistant{"BaseDbXML_RS_ArticleInexistant",
                                                  "L'article de type %s et de clé primaire %s n'existe pas !"};
constexpr TChaineDeRessource RS_Avertissement{"BaseDbXML_RS_Avertissement", "WARNING : "};
constexpr TChaineDeRessource RS_Erreur{"BaseDbXML_RS_Erreur", "ERREUR : "};

constexpr TProprieteDeclaree champsArticleDbXML[] = {champs::Integer("NumeroArticleTableQo")};

// Compares addresses, so a class matches only through the very same descriptor object.
bool Contient(const TListeClasses& liste, const TClasse& classe) {
  return std::find(liste.begin(), liste.end(), &classe) != liste.end();
}

}  // namespace

BV_DEFINIR_ARTICLE(TArticleDbXML, TArticle, champsArticleDbXML)
BV_DEFINIR_CLASSE(TTableDbXML, TTable)
BV_DEFINIR_CLASSE(TFichierXML, TObject)
BV_DEFINIR_CLASSE(TBaseDbXML, TBase)

// --- Records ------------------------------------------------------------------------------

void TArticleDbXML::DeclarerIndex(TTable* table) {
  table->AjouterIndex("NumeroArticleTableQo", {{ChampNumeroArticleTableQo}}, ruiSansRegle);
}

TErreurStatut* TArticleDbXML::ErreurTransfert() {
  return Creer<TErreurStatut>(TexteRessourceFormate(RS_ErreurTransfert, {std::string(NomClasse()), EnTexte()}),
                              StatutAvertissementTrace);
}

TTableDbXML::TTableDbXML(const TClasseArticleMeta& classeArticle, TBaseDbXML* base)
    : TTable(classeArticle, base, true, 1024) {}

// A path without a folder part gives an empty string; "/a/b.xml" gives "/a".
std::string TFichierXML::Dossier() const { return std::filesystem::path(Chemin).parent_path().string(); }

// --- The base -----------------------------------------------------------------------------

TBaseDbXML::TBaseDbXML(std::string nomClasse)
    : TBase(std::move(nomClasse)), Traceur(CreerPossede<TCustomTraceur>()) {}

// Releasing by hand fixes the order, whatever the order in which the members are declared, and all
// of it happens before the TBase destructor runs.
TBaseDbXML::~TBaseDbXML() {
  Patience.reset();
  Traceur.reset();
  Fichiers.clear();
  ClassesExclues.clear();
  ClassesRetenues.reset();
}

void TBaseDbXML::AjouterClasse(TListeClasses& classes, const TClasse& classe) { classes.push_back(&classe); }

// The reference points into the vector, so it holds only until the next definition is added.
// AdapterDefinition works on the stored entry, and what it leaves there is what OuvrirTables
// reads.
TDefinitionTable& TBaseDbXML::AjouterDefinition(std::vector<TDefinitionTable>& definitions,
                                                const TClasseTableDbXMLMeta& table,
                                                const TClasseArticleDbXMLMeta& article) {
  definitions.push_back({&table, &article});
  AdapterDefinition(definitions.back());
  return definitions.back();
}

TTableDbXML* TBaseDbXML::TableDbXMLDeClasse(const TClasseArticleMeta& classe) {
  return dynamic_cast<TTableDbXML*>(TableDeClasse(classe));
}

// The first match wins, ignoring case. The object still belongs to Fichiers, so the pointer dies
// when ViderFichiers runs.
TFichierXML* TBaseDbXML::FichierDeRacine(std::string_view racine) const {
  for (const auto& f : Fichiers)
    if (MemeTexteSansCasse(f->Racine, racine)) return f.get();
  return nullptr;
}

// Made on first use, which is why code that only wants to hide the window tests Patience first
// instead of calling this.
IFenetrePatienceImport& TBaseDbXML::FenetrePatience() {
  if (!Patience) Patience = CreerFenetrePatience();
  return *Patience;
}

// Outside trace mode nothing is written or shown. Level 1 puts the warning prefix before the text,
// level 2 the error prefix, and other levels none.
void TBaseDbXML::Tracer(std::int32_t niveau, const std::string& texte, bool afficher) {
  if (!ModeTrace) return;
  const std::string prefixe =
      niveau == 1 ? TexteRessource(RS_Avertissement) : niveau == 2 ? TexteRessource(RS_Erreur) : std::string();
  const std::string ligne = Formater("%s%s", {prefixe, texte});
  if (!Traceur) Traceur = CreerPossede<TCustomTraceur>();
  if (!ligne.empty()) {
    (void)Traceur->Ecrire(ligne);
  } else if (Traceur->GetActif()) {
    // The tracer writes no empty line of its own.
    Traceur->GetFlux()->Ecrire("\r\n", 2);
  }
  // The log gets every line, but the window drops a text equal to the last one shown. The
  // comparison leaves out the prefix, so the same text at another level is dropped too.
  if (afficher && texte != DerniereLigne) {
    DerniereLigne = texte;
    FenetrePatience().AjouterTrace(ligne + "\r\n");
  }
}

void TBaseDbXML::TracerLigneVide() { Tracer(0, std::string(), true); }

void TBaseDbXML::TracerStatut(TErreurStatut* statut) {
  // Bit 64 writes to the log, bit 128 shows as well (so 132 and 136 are logged too).
  if (statut == nullptr || !statut->ATracer()) return;
  // An error outranks a warning when a status carries both. The status is only read here; the
  // caller still has to free it.
  const std::int32_t niveau = statut->AvecErreur() ? 2 : statut->AvecAvertissement() ? 1 : 0;
  Tracer(niveau, statut->Message(), statut->AAfficher());
}

void TBaseDbXML::AvancerJauge() { FenetrePatience().Avancer(1); }

// A retained list, once set, decides alone and the exclusions are ignored; if it is set but empty,
// no table is transferred.
bool TBaseDbXML::TableNonTransferee(const TClasse& classeTable) const {
  if (ClassesRetenues) return !Contient(*ClassesRetenues, classeTable);
  return Contient(ClassesExclues, classeTable);
}

void TBaseDbXML::CreerFichiers() {
  TListeClasses classes;
  DeclarerFichiers(classes);
  for (const TClasse* classe : classes) {
    TObject* objet = classe->CreerVierge();
    auto* fichier = dynamic_cast<TFichierXML*>(objet);
    // An object of another kind never enters Fichiers, so it has to be freed here.
    if (fichier == nullptr) {
      Liberer(objet);
      continue;
    }
    fichier->Construire();
    fichier->ApresConstruction();
    // From here the list owns the object, already fully constructed.
    Fichiers.emplace_back(fichier);
  }
}

// The order of the definitions is kept in TablesOuvertes, and TablesATransferer relies on it. A
// definition lacking either class opens no table.
void TBaseDbXML::OuvrirTables() {
  std::vector<TDefinitionTable> definitions;
  DeclarerTables(definitions);
  for (const TDefinitionTable& d : definitions)
    if (d.ClasseTable != nullptr && d.ClasseArticle != nullptr)
      TablesOuvertes.push_back(d.ClasseTable->CreerTable(*d.ClasseArticle, this));
}

void TBaseDbXML::ViderFichiers() {
  try {
    Fichiers.clear();
  } catch (...) {
    // A file object that fails while it is freed changes nothing of the run.
  }
}

// A null result is a success only if annule is false; with annule true the user gave up. A status
// that is returned passes to the caller.
TErreurStatut* TBaseDbXML::ImporterFichiers(bool& annule) {
  annule = true;
  std::string dossier;
  LireDossier(dossier);
  if (!ChoisirFichiers(Fichiers, dossier)) {
    Nettoyer();
    return nullptr;
  }
  annule = false;
  auto racine = CreerPossede<TDbXMLReader>(this);
  FenetrePatience().Afficher();
  TErreurStatut* statut = nullptr;
  bool interrompue = false;
  for (const auto& fichier : Fichiers) {
    // Whatever status a file returned, even a warning, stops the loop, and Executer then skips the
    // transfer.
    if (statut != nullptr) break;
    if (!fichier->Choisi) continue;
    if (!std::filesystem::exists(fichier->Chemin)) {
      statut = Creer<TErreurStatut>(TexteRessourceFormate(RS_FichierInexistant, {fichier->Chemin}), StatutErreur);
      interrompue = true;
      break;
    }
    FenetrePatience().FixerTexte(std::filesystem::path(fichier->Chemin).filename().string());
    dossier = fichier->Dossier();
    // One reader serves all the files, so the nodes declared for the previous file must go before
    // this one declares its own.
    racine->ViderDeclarations();
    fichier->DeclarerNoeuds(*racine);
    Tracer(0, TexteRessourceFormate(RS_Importation, {fichier->Chemin}), true);
    TErreurStatut* lu = racine->LireFichier(fichier->Chemin, fichier->Schema);
    // A cancellation travels through annule alone, so its status is freed here and null is
    // returned.
    if (lu != nullptr && lu->EstAnnulation()) {
      annule = true;
      Liberer(lu);
      interrompue = true;
      break;
    }
    statut = lu;
  }
  FenetrePatience().FixerTexte(TexteRessource(RS_ImportTermine));
  racine.reset();
  if (!interrompue) {
    // This is the folder of the last file handled, offered again through LireDossier at the next
    // import.
    EcrireDossier(dossier);
    Nettoyer();
  }
  return statut;
}

std::vector<TTableDbXML*> TBaseDbXML::TablesATransferer() {
  // The base lists its tables with the kinds a kind refers to first, which is not always the
  // order of the definitions: those come first, in their order.
  std::vector<TTableDbXML*> tables;
  // With definitions A, B, C and a base listing B, D, A, the result is A, B, D: C is left out
  // because the base does not list it, and D follows the defined ones.
  const std::vector<TCustomTable*> base = TablesDeClasse(TArticleDbXML::ClasseStatique());
  for (TTableDbXML* t : TablesOuvertes)
    if (std::find(base.begin(), base.end(), t) != base.end()) tables.push_back(t);
  for (TCustomTable* t : base) {
    auto* table = dynamic_cast<TTableDbXML*>(t);
    if (table != nullptr && std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
  }
  return tables;
}

// Errors and cancellations go straight back to the caller, who owns them. Any other status is
// traced and freed, and the next table follows.
TErreurStatut* TBaseDbXML::TransfererTables() {
  if (TErreurStatut* statut = VerifierAvantTransfert()) return statut;
  for (TTableDbXML* table : TablesATransferer()) {
    if (TableNonTransferee(table->Classe())) continue;
    TErreurStatut* statut = table->AvantTransfert(this);
    // A table whose preparation returns a status, even a mere warning, is not transferred.
    if (statut == nullptr) statut = table->Transferer(this);
    if (statut == nullptr) continue;
    if (statut->AvecErreur() || statut->EstAnnulation()) return statut;
    TracerStatut(statut);
    Liberer(statut);
  }
  return ApresTransfertTables();
}

void TBaseDbXML::Executer(bool& annule) {
  annule = false;
  // Leaves without any report, since nothing has been created yet.
  if (!PeutDemarrer()) return;
  CreerFichiers();
  OuvrirTables();
  SetEtat(EI_EnChargement);
  TErreurStatut* statut = ImporterFichiers(annule);
  SetEtat(EI_Valide);
  if (!annule && statut == nullptr) {
    if (Patience && Patience->EstAffichee()) Patience->Cacher();
    if (TransfertDemande()) {
      // Everything the tables and the base transfer is one transaction of the program's
      // base: an error or a cancellation undoes it whole.
      const bool fait = EssayerDansTransaction(BaseProgramme(), [&] {
        // The lambda writes the outer statut, so the reason for an undone transaction survives it.
        // A final warning still counts as success and keeps the transfer.
        statut = TransfererTables();
        if (statut == nullptr) statut = TransfererBase();
        return statut == nullptr || (!statut->AvecErreur() && !statut->EstAnnulation());
      });
      // A refusal without a status comes from the transaction itself, so a general error is made
      // for the report.
      if (!fait && statut == nullptr)
        statut = Creer<TErreurStatut>(TexteTraduit("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), StatutErreur);
    } else {
      // Without a transfer the run counts as cancelled, which keeps Rapporter from waiting on the
      // trace window.
      annule = true;
    }
  }
  ViderFichiers();
  Rapporter(statut, annule);
}

void TBaseDbXML::Rapporter(TErreurStatut* statut, bool annule) {
  if (statut != nullptr) {
    // Takes ownership, so the status is freed on leaving this block, after its message has been
    // used.
    TPossede<TErreurStatut> garde(statut);
    TracerStatut(statut);
    if (ModeTrace) {
      TracerLigneVide();
      Tracer(2, TraduireOuCle("ImportExportTraitementEnEchec"), true);
    } else {
      if (Patience && Patience->EstAffichee()) Patience->Cacher();
      TNetBase* base = BaseProgramme();
      (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr, statut->Message(),
                                   GenreMessageInformation, BoutonsMessageOk,
                                   TraduireOuCle("ImportExportTraitementEnEchec"));
    }
  } else {
    TracerLigneVide();
    Tracer(0, TraduireOuCle("ImportExportTraitementOK"), true);
  }
  // In trace mode the window stays up until the user closes it, so that the lines can be read; a
  // cancelled run does not wait.
  if (ModeTrace && !annule) {
    IFenetrePatienceImport& patience = FenetrePatience();
    patience.Afficher();
    patience.AttendreFermeture();
    patience.Cacher();
  }
  if (Patience && Patience->EstAffichee()) Patience->Cacher();
}

// --- Conversions --------------------------------------------------------------------------

double TConversionBaseDbXML::VersDate(std::string_view texte) {
  // Fixed settings make the result independent of the regional ones: 03/09/2024 is 3 September.
  // Empty or unreadable text gives 0.
  TReglagesNombres r;
  r.SeparateurDate = '/';
  r.FormatDateCourt = "dd/mm/yyyy";
  double date = 0;
  const std::string t = Epure(texte);
  if (t.empty() || !texteregional::TexteEnDate(t, r, date)) return 0;
  return date;
}

std::int32_t TConversionBaseDbXML::VersEntier(std::string_view texte) {
  const std::string t = Epure(texte);
  std::int32_t valeur = -1;
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, valeur);
  // The whole text must be a number from 0 up: "12" gives 12, while "12a", "-5", "+5" and a value
  // too large for 32 bits give -1.
  if (t.empty() || r.ec != std::errc() || r.ptr != fin || valeur < 0) return -1;
  return valeur;
}

double TConversionBaseDbXML::VersReel(std::string_view texte) {
  // The decimal point is fixed too. Unreadable text gives 0, just like a real zero.
  TReglagesNombres r;
  r.Decimal = '.';
  r.Milliers = '\0';
  double valeur = 0;
  return texteregional::TexteEnReel(texte, r, valeur) ? valeur : 0;
}

TArticleDbXML* TConversionBaseDbXML::ArticleParCle(const std::string& texte, const TClasseArticleDbXMLMeta& classe,
                                                   bool creer, TErreurStatut*& statut, TBaseDbXML* base,
                                                   bool commeErreur) {
  // Null comes back without a status when the key is empty or the table or the copy is lacking.
  // Past that, a record is always returned, so callers must look at statut to know whether it
  // exists in the table.
  statut = nullptr;
  TTableDbXML* table = base != nullptr ? base->TableDbXMLDeClasse(classe) : nullptr;
  if (texte.empty() || table == nullptr) return nullptr;
  auto* copie = dynamic_cast<TArticleDbXML*>(TArticle::CreerArticleTransitoire(classe, nullptr, MaxInt));
  if (copie == nullptr) return nullptr;
  copie->Base = base;
  std::int32_t index = MaxInt;
  // The temporary record carries the key, and the index set here is the one searched below.
  copie->AffecterCle(texte, index);
  std::uint8_t etat = 2;
  const std::int32_t rang = table->Rechercher(copie, index, etat);
  // State 0 means found. The rank within the index is then turned into a record number, and the
  // copy is placed on that record.
  if (etat == 0) {
    const std::int32_t numero = table->PositionSelonIndex(rang, index);
    if (numero != MaxInt) {
      copie->Placer(table, numero, true);
      return copie;
    }
  }
  if (creer) {
    // MaxInt means the creation failed; the missing-record status is then made, as when creation
    // was not asked for.
    if (table->CreerArticle(copie) != MaxInt) return copie;
  }
  statut = Creer<TErreurStatut>(TexteRessourceFormate(RS_ArticleInexistant, {std::string(classe.Nom()), texte}),
                                commeErreur ? StatutErreurAffichee : StatutAvertissementAffiche);
  return copie;
}

// Local time as a day number plus a fraction of the day: 18:00 is 64800 / 86400 = 0.75. A file
// that cannot be examined gives 0.
double DateModificationFichier(const std::string& chemin) {
  struct stat s {};
  if (::stat(chemin.c_str(), &s) != 0) return 0;
  std::tm local{};
  const std::time_t t = s.st_mtime;
  if (::localtime_r(&t, &local) == nullptr) return 0;
  return platform::EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

}  // namespace brevanor
