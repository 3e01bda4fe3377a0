/*
 * Carries a SCONET import from the first look at a file to the removal of its temporary folders.
 * TrouverInfos works alone: it runs a SAX parse that its handler cuts short with an exception, and
 * needs no base object. In an import, the base declares its file kinds and tables, compares the
 * school codes before the transfer, then each table walks its records through a TTransfertArticle,
 * which keeps at most one owned status at a time. Folders registered on the way are removed when
 * ImporterFichiers ends, or at the latest by the destructor.
 */
#include "exchange/sconet/BaseSconet.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "core/objects/Traduction.h"
#include "core/services/BVDirectory.h"
#include "exchange/columns/ImportExport.h"
#include "exchange/sconet/ArticlesSconetReference.h"
#include "exchange/sconet/FichiersSconet.h"
#include "kernel/ListeArticles.h"
#include "kernel/Traduire.h"
#include "netbase/ControleBase.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_AutreEtablissement{"BaseDbXMLSconet_RS_AutreEtablissement",
                                                   "Tous les fichiers ne concernent pas le même établissement !"};
constexpr TChaineDeRessource RS_DossierNonSupprime{"BaseDbXMLSconet_RS_DossierNonSupprime",
                                                   "Le dossier temporaire %s n'a pas pu être supprimé : %s"};

// One key for both LireDossier and EcrireDossier, so that a folder written is the one read back.
constexpr const char* SessionDossier = "Import Sconet";

// Raised by the probe's handler to end the parse: the reader stops the parse at once and
// hands the exception back, and the probe drops it.
struct TArretSondage {};

// The folder lies strictly inside the root, once both are resolved (links and "..").
bool DansRacine(const std::string& dossier, const std::string& racine) {
  // An empty root is what RacineTemporaire gives on failure; nothing then counts as inside, so
  // nothing gets deleted.
  if (dossier.empty() || racine.empty()) return false;
  std::error_code ec;
  // The root has to exist for canonical to resolve it, while weakly_canonical below also accepts a
  // folder that is already gone.
  const std::filesystem::path r = std::filesystem::canonical(racine, ec);
  if (ec) return false;
  const std::filesystem::path d = std::filesystem::weakly_canonical(dossier, ec);
  if (ec) return false;
  const std::filesystem::path relatif = d.lexically_relative(r);
  // With the root /tmp, the folder /tmp/sconet.a gives "sconet.a" and is accepted. /tmp itself
  // gives "." and /var/x gives "../var/x": both are refused, so the root can never be deleted as
  // one of its own folders.
  return !relatif.empty() && *relatif.begin() != ".." && relatif != ".";
}

}  // namespace

BV_DEFINIR_CLASSE_META(TTableDbXMLSconet, TTableDbXML, TTableDbXMLSconet::TMeta)
BV_DEFINIR_CLASSE(TTransfertArticle, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TTrouveInfosSconet, TTraitementSax)
BV_DEFINIR_CLASSE(TBaseDbXMLSconet, TBaseDbXML)

// --- The transfer of a table ----------------------------------------------------------------

TTransfertArticle::~TTransfertArticle() { Liberer(Statut); }

// The record comes from the table of the current reference, not from the list passed. Returning 0
// lets the walk go on, and a record that cannot be found is skipped that way.
std::uint8_t TTransfertArticle::Traiter(TListeArticles*) {
  auto* table = dynamic_cast<TTable*>(GetReference().Table);
  // The table's own record, so that what its transfer writes (its number in the program's
  // base) stays in the table for the records that refer to it.
  auto* article = table != nullptr ? dynamic_cast<TArticleDbXML*>(table->ArticleDeNumero(Numero())) : nullptr;
  if (article == nullptr) return 0;
  article->Base = Base;
  TErreurStatut* statut = article->Transferer();
  if (Statut != nullptr) {
    // A status kept from the record before is replaced: it still reaches the log.
    if (Base != nullptr) Base->TracerStatut(Statut);
    Liberer(Statut);
  }
  // The treatment now owns the status. A status that is neither a warning, an error nor a
  // cancellation stays here only until the next record: if record 1 gives one and record 2 gives
  // nil, it is logged at record 2 and the walk ends with nil.
  Statut = statut;
  if (Statut == nullptr) return 0;
  // A warning is logged and freed at once, so it never becomes the table's result by itself; only
  // the flag remembers that one was not shown.
  if (Statut->AvecAvertissement()) {
    if (Base != nullptr) Base->TracerStatut(Statut);
    if (!Statut->AAfficher()) AvertissementNonAffiche = true;
    LibererEtNil(Statut);
    return 0;
  }
  return Statut->AvecErreur() || Statut->EstAnnulation() ? 1 : 0;
}

TErreurStatut* TTableDbXMLSconet::Transferer(TBaseDbXML* base) {
  // The base ran AvantTransfert just before.
  auto traitement = CreerPossede<TTransfertArticle>();
  traitement->Base = base;
  (void)TraiterSelonIndex(IndexParcours(), traitement.get());
  // Ownership is taken out of the treatment, whose destructor would otherwise free the status
  // returned here.
  TErreurStatut* resultat = std::exchange(traitement->Statut, nullptr);
  if (resultat == nullptr && traitement->AvertissementNonAffiche) {
    // Named after its record class: every table of the base has the same table class.
    std::string texte;
    TraduireFormat("TableImporExportWarningTransfertVersZOK", {std::string(GetClasseArticle()->Nom())}, texte);
    resultat = Creer<TErreurStatut>(texte, StatutAvertissementAffiche);
  }
  // ApresTransfert runs whatever the walk gave, even an error. Only its cancellation takes the
  // place of the result; another status from it is freed here.
  if (TErreurStatut* apres = ApresTransfert(base)) {
    if (apres->EstAnnulation()) {
      Liberer(resultat);
      resultat = apres;
    } else {
      Liberer(apres);
    }
  }
  return resultat;
}

// --- The probe ------------------------------------------------------------------------------

void TTrouveInfosSconet::Arreter() { throw TArretSondage{}; }

void TTrouveInfosSconet::startElement(const std::string& uri, const std::string& nomLocal,
                                      const std::string& nomQualifie,
                                      const std::vector<platform::TAttributSax>& attributs) {
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  // Kept for characters, which receives the text without the name of its element.
  DernierElement = nomLocal;
  if (Profondeur != 1) return;
  Racine = nomLocal;
  const TFichierXML* fichier = nullptr;
  // The first file kind with this root wins. When none has it the parse stops, but Racine is
  // already set, so the caller still learns which root was met.
  for (std::size_t i = 0; Fichiers != nullptr && i < Fichiers->size() && fichier == nullptr; ++i)
    if ((*Fichiers)[i] != nullptr && (*Fichiers)[i]->Racine == Racine) fichier = (*Fichiers)[i].get();
  if (fichier == nullptr) Arreter();
  const auto* sconet = dynamic_cast<const TFichierXMLSconet*>(fichier);
  FichierAvecAdresses = sconet != nullptr && sconet->AvecAdresses;
}

void TTrouveInfosSconet::characters(std::string_view texte) {
  // Taking the name also clears it. In <UAJ>X</UAJ> followed by a line break, "X" is stored and
  // the line break finds an empty name, so it cannot overwrite the code.
  const std::string element = std::exchange(DernierElement, std::string());
  if (element == "UAJ") {
    UAJ = std::string(texte);
  } else if (element == "DATE_EXPORT") {
    DateExport = TConversionBaseDbXML::VersDate(texte);
    // A kind without addresses has nothing more to give after its date. The others read on to the
    // first address, or to the end of the file when there is none.
    if (!FichierAvecAdresses) Arreter();
  } else if (FichierAvecAdresses && element == "ADRESSE") {
    AdresseTrouvee = true;
    Arreter();
  }
}

bool TBaseDbXMLSconet::TrouverInfos(const std::string& chemin, const std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                    TLecteurSax lecteur, std::string& erreur, TInfosFichierSconet& infos) {
  // Cleared first, so that a false return leaves no values from an earlier probe.
  infos = TInfosFichierSconet();
  if (!lecteur) lecteur = TUtilitairesSAX::CreerLecteur("MSXML", &erreur);
  if (!lecteur) return false;
  auto erreurs = CreerPossede<TGestionnaireErreurSax>();
  auto sondage = CreerPossede<TTrouveInfosSconet>(&fichiers);
  lecteur->putErrorHandler(erreurs.get());
  lecteur->putContentHandler(sondage.get());
  try {
    lecteur->parseURL(chemin);
  } catch (...) {
    // The early stop, a file that cannot be read or parsed: what was read before stays.
  }
  infos.Racine = sondage->Racine;
  infos.UAJ = sondage->UAJ;
  infos.DateExport = sondage->DateExport;
  infos.AvecAdresses = sondage->AdresseTrouvee;
  // The reader holds plain pointers to both handlers, which are freed on return, so they are
  // detached first.
  lecteur->putContentHandler(nullptr);
  lecteur->putErrorHandler(nullptr);
  return true;
}

// --- The base -------------------------------------------------------------------------------

TBaseDbXMLSconet::~TBaseDbXMLSconet() {
  // A run that never reached its reading still leaves no unzipped file behind (the waiting
  // window of the driver is gone: nothing is shown).
  SupprimerDossiersTemporaires(false);
}

void TBaseDbXMLSconet::DeclarerFichiers(TListeClasses& classes) {
  for (TClasse::Acces fichier : FichiersSconet()) AjouterClasse(classes, fichier());
}

// Every table shares one table class; the record class is what tells them apart, and the order of
// GenresSconet is passed on unchanged.
void TBaseDbXMLSconet::DeclarerTables(std::vector<TDefinitionTable>& definitions) {
  for (TAccesClasseDbXML genre : GenresSconet())
    AjouterDefinition(definitions, TTableDbXMLSconet::ClasseStatique(), genre());
}

void TBaseDbXMLSconet::LireDossier(std::string& dossier) { dossier = LireValeurSession(SessionDossier); }

void TBaseDbXMLSconet::EcrireDossier(const std::string& dossier) { EcrireValeurSession(SessionDossier, dossier); }

std::string TBaseDbXMLSconet::RacineTemporaire() const {
  std::error_code ec;
  const std::filesystem::path racine = std::filesystem::temp_directory_path(ec);
  return ec ? std::string() : racine.string();
}

// The folder is not checked here but at removal: one outside the root can be registered, yet it is
// left on disk.
void TBaseDbXMLSconet::AjouterDossierTemporaire(const std::string& dossier) {
  if (!DossiersTemporaires) DossiersTemporaires = std::make_unique<std::vector<std::string>>();
  DossiersTemporaires->push_back(dossier);
}

std::string TBaseDbXMLSconet::CreerDossierTemporaire() {
  const std::string racine = RacineTemporaire();
  if (racine.empty()) return {};
  std::string modele = (std::filesystem::path(racine) / "sconet.XXXXXX").string();
  // mkdtemp makes the folder with mode 0700, under a name no other folder has.
  if (::mkdtemp(modele.data()) == nullptr) return {};
  // mkdtemp has replaced the X's in place, so modele now holds the real name. Registering it
  // before anything is unzipped lets a failed extraction be cleaned up too.
  AjouterDossierTemporaire(modele);
  return modele;
}

void TBaseDbXMLSconet::Nettoyer() { SupprimerDossiersTemporaires(true); }

void TBaseDbXMLSconet::SupprimerDossiersTemporaires(bool afficher) {
  if (!DossiersTemporaires) return;
  const std::string racine = RacineTemporaire();
  for (const std::string& dossier : *DossiersTemporaires) {
    if (!DansRacine(dossier, racine) || !TDirectory::Exists(dossier)) continue;
    if (TErreur* erreur = TDirectory::Delete(dossier, true)) {
      Tracer(1, TexteRessourceFormate(RS_DossierNonSupprime, {dossier, erreur->Message()}), afficher);
      Liberer(erreur);
    }
  }
  // Forgotten even when a deletion failed, so the destructor does not try again and log the same
  // warning twice.
  DossiersTemporaires.reset();
}

TErreurStatut* TBaseDbXMLSconet::ImporterFichiers(bool& annule) {
  TErreurStatut* statut = nullptr;
  try {
    statut = TBaseDbXML::ImporterFichiers(annule);
  } catch (...) {
    // The exception goes on to the caller unchanged once the folders are removed.
    Nettoyer();
    throw;
  }
  Nettoyer();
  return statut;
}

TErreurStatut* TBaseDbXMLSconet::VerifierAvantTransfert() {
  if (TErreurStatut* statut = TBaseDbXML::VerifierAvantTransfert()) return statut;
  using Parametres = TArticleDbSconetBEEParametres;
  TTableDbXML* table = TableDbXMLDeClasse(Parametres::ClasseStatique());
  if (table == nullptr) return nullptr;
  TPossede<TListeArticles> liste(table->ListeSelonIndex(table->GetNumeroIndexParDefaut()));
  if (!liste) return nullptr;
  // Empty means that no code was compared yet, which differs from an empty code: codes "" then "A"
  // are a mismatch.
  std::optional<std::string> uaj;
  for (std::int32_t i = 0; i < liste->NombreElements(); ++i) {
    TArticle* parametres = liste->Article(i);
    if (parametres == nullptr) continue;
    // The record names the root element of the file it came from, and that root leads to the file
    // object holding the MemeEtablissement flag.
    const auto* fichier =
        dynamic_cast<const TFichierXMLSconet*>(FichierDeRacine(parametres->GetString(Parametres::Champ("NoeudRacineParam"))));
    const std::string code = parametres->GetString(Parametres::Champ("ParametresUAJ"));
    // Released once both strings are copied, ahead of the exits below, so that none of them leaks
    // the record.
    parametres->Liberer();
    if (fichier == nullptr || !fichier->MemeEtablissement) continue;
    if (!uaj) {
      uaj = code;
    } else if (code != *uaj) {
      // Logged and shown as well, so that the log of the run says why it failed.
      return Creer<TErreurStatut>(TexteRessource(RS_AutreEtablissement), StatutErreurAffichee);
    }
  }
  // Reached only when all the codes compared agree; empty when no file had to be compared. On a
  // mismatch UAJ keeps its former value.
  UAJ = uaj.value_or(std::string());
  return nullptr;
}

bool TBaseDbXMLSconet::FichierChoisi(const TClasse& classeFichier) const {
  for (const auto& fichier : Fichiers)
    if (fichier != nullptr && fichier->Choisi && fichier->Classe().HeriteDe(classeFichier)) return true;
  return false;
}

}  // namespace brevanor
