/*
 * Reads, writes, copies and verifies one file of a base. Reading takes the whole content into
 * memory, detects the format from its header, loads the data, then replays the journal of commands
 * that follows them. A full write builds the image in memory and replaces the file in one step,
 * while EcrireCommande writes a single command straight into the open file. These paths share
 * FichierOuvert and ModeOuvert, and note whether the file was open before they touch it. Failures
 * come back as results or as exceptions, depending on the method.
 */
#include "netbase/FichierBase.h"

#include <algorithm>
#include <filesystem>

#include "core/objects/Format.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/FichiersPartages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetFichier, TObjetEvent)
BV_DEFINIR_CLASSE(TNetFichierParametres, TNetFichier)

namespace {

namespace fsFichierBase = std::filesystem;

// The sharing mode of an opening mode of a base file (1 read shared, 2 read-write others
// reading, 3 exclusive, others read with others reading).
std::uint8_t fichierBaseModePartage(std::uint8_t mode) {
  switch (mode) {
    case 1: return GOF_LectureSeule;
    case 2: return GOF_LectureEcriture;
    case 3: return GOF_LectureEcritureExclusive;
    default: return GOF_Aucun;
  }
}

// Turns an exception met while reading or writing into the file exception E carrying the
// gathered errors, the exception's own under the heading.
template <class E>
[[noreturn]] void fichierBaseRelever(TResultat*& erreurs, const std::string& entete) {
  // Rethrows the current exception to sort it by type, so this may only be called from a catch
  // block: elsewhere the bare throw ends the program.
  try {
    throw;
  } catch (const EExceptionNet& e) {
    TErreur::AjouterA(e.GetResultat() != nullptr ? e.GetResultat() : brevanor::Creer<TErreur>(e.what()), erreurs, entete);
  } catch (const std::exception& e) {
    TErreur::AjouterA(brevanor::Creer<TErreur>(e.what()), erreurs, entete);
  }
  throw E(erreurs);
}

}  // namespace

std::string ExtensionDe(const std::string& chemin) {
  const std::string nom = fsFichierBase::path(chemin).filename().string();
  const auto point = nom.rfind('.');
  // Only the last name counts: "/a.b/base" has no extension, "x.tar.gz" gives ".gz", and ".profil"
  // gives none because its dot comes first.
  return point == std::string::npos || point == 0 ? std::string() : nom.substr(point);
}

std::string AvecExtension(const std::string& chemin, const std::string& extension) {
  const std::string actuelle = ExtensionDe(chemin);
  // Cuts the old extension by its length: "d/b.x" with ".bak" gives "d/b.bak", and a path without
  // an extension simply gains one.
  return chemin.substr(0, chemin.size() - actuelle.size()) + extension;
}

std::string CibleDesLiens(const std::string& chemin) {
  fsFichierBase::path p(chemin);
  // As many links as the system follows in one opening.
  for (int i = 0; i < 40; ++i) {
    std::error_code ec;
    // symlink_status looks at the link itself, not its target. A missing path or an ordinary file
    // ends the walk, and p is then the answer.
    if (!fsFichierBase::is_symlink(fsFichierBase::symlink_status(p, ec)) || ec) break;
    const fsFichierBase::path lien = fsFichierBase::read_symlink(p, ec);
    if (ec) break;
    // A relative link counts from the folder that holds it: "/a/l" pointing to "../b/f" gives
    // "/a/../b/f".
    p = lien.is_absolute() ? lien : p.parent_path() / lien;
  }
  return p.string();
}

// Keeps temporaries beside the file they replace. SupprimerTemporairesPerimes finds leftovers by
// this same text, so writing and sweeping must go on sharing it.
std::string ModeleTemporaireBase(const std::string& chemin) { return chemin + ".~enregistrement"; }

TNetFichier::TNetFichier(TNetBase* base, std::string extension) : Extension(std::move(extension)), Base(base) {}

TNetFichier::~TNetFichier() = default;

void TNetFichier::SetExtension(const std::string& extension) {
  Extension = extension;
  Chemin = AvecExtension(Chemin, Extension);
}

void TNetFichier::AffecterChemin(const std::string& nom, bool prendreExtension) {
  if (nom.empty()) return;
  const std::string ext = ExtensionDe(nom);
  // With extension ".a" and the name "d/b.x", prendreExtension adopts ".x" and keeps the name;
  // without it the path becomes "d/b.a".
  if (prendreExtension && !ext.empty()) Extension = ext;
  Chemin = AvecExtension(nom, Extension);
}

std::int32_t TNetFichier::AjouterDonnee(TCustomNetDonnee* donnee) {
  Donnees.push_back(donnee);
  if (Base != nullptr) Base->StructureModifiee();
  // Returns the new number of data; the index of the one just added is one less.
  return static_cast<std::int32_t>(Donnees.size());
}

void TNetFichier::RetirerDonnee(TCustomNetDonnee* donnee) {
  // Removes every entry equal to the pointer; an unknown pointer changes nothing in the list, but
  // the base is still told of a change.
  Donnees.erase(std::remove(Donnees.begin(), Donnees.end(), donnee), Donnees.end());
  if (Base != nullptr) Base->StructureModifiee();
}

TCustomNetDonnee* TNetFichier::Donnee(std::int32_t i) const {
  return i >= 0 && i < NombreDonnees() ? Donnees[static_cast<std::size_t>(i)] : nullptr;
}

bool TNetFichier::Existe() const { return platform::FichierExiste(Chemin); }

void TNetFichier::SupprimerTemporairesPerimes() {
  if (Chemin.empty()) return;
  const std::string cible = CibleDesLiens(Chemin);
  // A save under way is another opening's that writes the file: none while this one writes it.
  const bool ecritIci = FichierOuvert && FichierOuvert->FluxFichier() != nullptr &&
                        (ModeOuvert == GOF_LectureEcriture || ModeOuvert == GOF_LectureEcritureExclusive);
  // When this object is not writing the file, a probe that refuses other writers shows whether
  // someone else is. It exists only within the try block, so it is released before the sweep.
  if (!ecritIci && platform::FichierExiste(cible)) {
    try {
      platform::TFluxFichierPartage sonde(cible, platform::TAccesFichier::Lecture,
                                          platform::TPartageFichier::RefusEcriture, false);
    } catch (const std::exception&) {
      return;  // written elsewhere, or out of reach: nothing is known stale
    }
  }
  const fsFichierBase::path modele(ModeleTemporaireBase(cible));
  // Leftovers are named like "base.x.~enregistrement.aB3x9Z": the model, a dot, then exactly six
  // ASCII letters or digits. Anything else in the folder is left alone.
  const std::string prefixe = modele.filename().string() + ".";
  const fsFichierBase::path dossier = modele.has_parent_path() ? modele.parent_path() : fsFichierBase::path(".");
  const auto suffixeTemporaire = [](std::string_view t) {
    return t.size() == 6 && std::all_of(t.begin(), t.end(), [](char c) {
             return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
  };
  std::error_code ec;
  // Uses the error-code forms, so an unreadable folder ends the sweep without raising.
  for (fsFichierBase::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (nom.compare(0, prefixe.size(), prefixe) != 0 || !suffixeTemporaire(std::string_view(nom).substr(prefixe.size())))
      continue;
    std::error_code e;
    // The entry itself is tested, not what it points to, so a symbolic link with such a name is
    // kept. A failed removal is ignored: the next sweep meets the file again.
    if (fsFichierBase::is_regular_file(it->symlink_status(e)) && !e) fsFichierBase::remove(it->path(), e);
  }
}

bool TNetFichier::Supprimer() {
  // A file that is already absent counts as deleted.
  if (!Existe()) return true;
  std::error_code ec;
  return fsFichierBase::remove(Chemin, ec) && !ec;
}

TErreur* TNetFichier::Creer(std::uint8_t mode) {
  // The object's own handle goes first, as it could conflict with the new opening. After a failure
  // the file is therefore closed, even if it was open before.
  FichierOuvert.reset();
  try {
    FichierOuvert.reset(TFichierReseau::CreerFichier(Chemin, fichierBaseModePartage(mode), true, true, false));
    ModeOuvert = fichierBaseModePartage(mode);
    return nullptr;
  } catch (const std::exception&) {
    return brevanor::Creer<TErreur>(Formater("Impossible de créer le fichier %s", {Chemin}));
  }
}

TErreur* TNetFichier::Ouvrir(std::uint8_t mode, bool reessayer) {
  // An open file is accepted as it is: its mode is not compared with the one asked.
  if (FichierOuvert) return nullptr;
  if (!Existe()) return brevanor::Creer<TErreur>(Formater("Le fichier %s n'existe pas", {Chemin}));
  try {
    FichierOuvert.reset(TFichierReseau::CreerFichier(Chemin, fichierBaseModePartage(mode), false, false, reessayer));
    ModeOuvert = fichierBaseModePartage(mode);
    return nullptr;
  } catch (const std::exception&) {
    return brevanor::Creer<TErreur>(Formater("Impossible d'ouvrir le fichier %s", {Chemin}));
  }
}

void TNetFichier::Fermer() { FichierOuvert.reset(); }

void TNetFichier::PrendreFichierOuvert(TNetFichier* autre) {
  // Takes over the other object's handle and leaves that object closed; a handle already held here
  // is released.
  FichierOuvert = std::move(autre->FichierOuvert);
  ModeOuvert = autre->ModeOuvert;
}

TErreur* TNetFichier::TransmettreFlux(IRecepteurFichier* recepteur) {
  // Noted before Ouvrir, so that a file the caller had open stays open, both after success and
  // when the receiver raises.
  const bool etaitOuvert = static_cast<bool>(FichierOuvert);
  if (TErreur* e = Ouvrir(1, true)) return e;
  try {
    recepteur->RecevoirFlux(FichierOuvert->GetFlux());
  } catch (...) {
    if (!etaitOuvert) Fermer();
    throw;
  }
  if (!etaitOuvert) Fermer();
  return nullptr;
}

std::int64_t TNetFichier::Taille() const {
  // The open stream is asked first; otherwise the size comes from the disk, with 0 for a missing
  // or unreadable file.
  if (FichierOuvert) return FichierOuvert->GetFlux()->Taille();
  std::error_code ec;
  const auto n = fsFichierBase::file_size(Chemin, ec);
  return ec ? 0 : static_cast<std::int64_t>(n);
}

TErreur* TNetFichier::Copier(const std::string& destination, bool surDisque, bool changerExtension) {
  const std::string cible = changerExtension ? AvecExtension(destination, Extension) : destination;
  const auto erreur = [&] {
    return brevanor::Creer<TErreur>(Formater("Impossible de copier le fichier %s en %s", {Chemin, cible}));
  };
  try {
    std::string contenu;
    // surDisque chooses the source: the file on disk, or the handle already open. When the chosen
    // one is not available, the copy is refused before anything is written.
    if (surDisque && Existe()) {
      TPossede<TFichierReseau> source(TFichierReseau::CreerFichier(Chemin, GOF_LectureSeule, false, false, false));
      contenu.resize(static_cast<std::size_t>(source->GetFlux()->Taille()));
      if (source->GetFlux()->Lire(contenu.data(), static_cast<std::int64_t>(contenu.size())) !=
          static_cast<std::int64_t>(contenu.size()))
        return erreur();
    } else if (!surDisque && FichierOuvert) {
      platform::TFlux* flux = FichierOuvert->GetFlux();
      // The handle is shared with other operations, so its position is put back, before the
      // short-read test can return.
      const std::int64_t position = flux->Position();
      flux->FixerPosition(0);
      contenu.resize(static_cast<std::size_t>(flux->Taille()));
      const std::int64_t lus = flux->Lire(contenu.data(), static_cast<std::int64_t>(contenu.size()));
      flux->FixerPosition(position);
      if (lus != static_cast<std::int64_t>(contenu.size())) return erreur();
    } else {
      return erreur();
    }
    // Written crash-safely as every base file, through its links.
    const std::string fichier = CibleDesLiens(cible);
    if (!platform::RemplacerFichierSur(fichier, contenu, AvecExtension(fichier, ".bak"), ModeleTemporaireBase(fichier))
             .Reussi())
      return erreur();
    return nullptr;
  } catch (const std::exception&) {
    return erreur();
  }
}

// ---------------------------------------------------------------------------
// Reading

bool TNetFichier::PreparerSource(platform::TFlux* lecteur, TPossede<TFichierReseau>& misDeCote, TErreur*& erreur) {
  // Three outcomes: false when the given reader is empty, true with erreur set when the file could
  // not be opened, and true with erreur null when FichierOuvert holds the memory copy. Callers
  // must therefore test erreur after a true.
  erreur = nullptr;
  platform::TFlux* source = lecteur;
  if (source == nullptr) {
    if (!FichierOuvert) {
      erreur = Ouvrir(1, true);
      if (erreur != nullptr) return true;
    }
    source = FichierOuvert->GetFlux();
  }
  // The content is read from a copy in memory: one read of the whole file, where the records
  // would otherwise each cost a call to the system.
  auto flux = std::make_unique<platform::TFluxMemoire>();
  source->FixerPosition(0);
  flux->CopierDepuis(*source, 0);
  // Only a supplied reader may be empty without complaint; an empty file on disk goes on to format
  // detection.
  if (lecteur != nullptr && flux->Taille() == 0) return false;
  flux->FixerPosition(0);
  // The real handle is set aside, not closed, so the file stays held while its copy is read.
  misDeCote = std::move(FichierOuvert);
  FichierOuvert.reset(TFichierReseau::CreerMemoire(flux.release(), true));
  return true;
}

void TNetFichier::RetablirSource(platform::TFlux* lecteur, TPossede<TFichierReseau>& misDeCote, bool etaitOuvert) {
  if (misDeCote) FichierOuvert = std::move(misDeCote);
  // Closes the file again only when this operation opened it; callers must therefore take
  // etaitOuvert before PreparerSource.
  if (lecteur == nullptr && !etaitOuvert) Fermer();
}

TResultat* TNetFichier::Lire(platform::TFlux* lecteur, IProgressionLecture* progression) {
  TPossede<TFichierReseau> misDeCote;
  const bool etaitOuvert = static_cast<bool>(FichierOuvert);
  // Reset on each load, so the count describes the latest one.
  CommandesNonRejouees = 0;
  // Leftovers concern the file on disk, so a read from a supplied stream does not sweep.
  if (lecteur == nullptr) SupprimerTemporairesPerimes();
  TErreur* ouverture = nullptr;
  if (!PreparerSource(lecteur, misDeCote, ouverture)) return nullptr;
  // Thrown outside the try below: nothing has been set aside yet, so there is nothing to put back.
  if (ouverture != nullptr) throw EExceptionFichierManquant(ouverture);
  const std::string entete = Formater("TNetFichier.Lire : Erreur de lecture %s", {Chemin});
  TResultat* erreurs = nullptr;
  const auto retablir = [&] { RetablirSource(lecteur, misDeCote, etaitOuvert); };
  // Each way out calls retablir before it throws or returns. A missing file or an abandoned read
  // passes through unchanged, an unknown format is raised again with the errors gathered so far,
  // and the rest becomes EExceptionLectureFichier.
  try {
    Notifier(EvenementsNetDonnee().AvantLecture, this);
    TBinaryFormatter* source = FichierOuvert->GetFormatter();
    TClasseFormat classe = TNetFormatter::DetecterParEntete(source, Extension);
    if (classe == nullptr)
      throw EExceptionFormatFichierInconnu(brevanor::Creer<TErreur>("TNetFichier.Lire : Format de fichier inconnu"));
    // Files of the version-10 layouts are read by their own format (they have no journal);
    // those older than 10.0 are recognised only, their version shown.
    const bool actuel = classe == &TNetDatabaseFormatter::ClasseStatique();
    if (!actuel && classe != &TWinFormatterZOK10::ClasseStatique())
      throw EExceptionFormatFichierInconnu(
          brevanor::Creer<TErreur>("TNetFichier.Lire : Format de fichier non lisible par cette version"));
    TPossede<TNetFormatter> f(TNetFormatter::CreerSurFormatter(*classe, source));
    f->Fichier = this;
    // Detection reads from the same stream, so the position is set back to the start before the
    // header is read in full.
    f->SetPosition(0);
    TErreur::AjouterA(f->LireEnteteFichier(), erreurs, entete);
    TErreur::AjouterA(LireDonnees(f.get(), progression), erreurs, entete);
    // The journal follows the data and its commands act on them, so it is replayed last.
    if (actuel) TErreur::AjouterA(RejouerJournal(f.get()), erreurs, entete);
    Notifier(EvenementsNetDonnee().ApresLecture, this);
  } catch (const EExceptionFichierManquant&) {
    retablir();
    throw;
  } catch (const EExceptionAbandonLecture&) {
    retablir();
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    retablir();
    TErreur::AjouterA(e.GetResultat(), erreurs, entete);
    throw EExceptionFormatFichierInconnu(erreurs);
  } catch (...) {
    retablir();
    fichierBaseRelever<EExceptionLectureFichier>(erreurs, entete);
  }
  retablir();
  return erreurs;
}

TResultat* TNetFichier::LireDonnees(TNetFormatter* f, IProgressionLecture* progression) {
  TResultat* erreurs = nullptr;
  while (f->EstDonneeSuivante()) {
    TCustomNetDonnee* donnee = nullptr;
    // A datum in error is recorded and the loop goes on, so one load can report several.
    TErreur::AjouterA(f->LireNetDonnee(donnee), erreurs, "Erreur de lecture donnees");
    if (donnee != nullptr && progression != nullptr) progression->DonneeLue(donnee->GetNom());
  }
  return erreurs;
}

namespace {

// The error an exception of the replay carries, or its text.
TResultat* fichierBaseCause(const std::exception& e) {
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&e))
    if (net->GetResultat() != nullptr) return net->GetResultat();
  return brevanor::Creer<TErreur>(e.what());
}

}  // namespace

TResultat* TNetFichier::RejouerJournal(TNetFormatter* f) {
  // The commands name tables of this file's base.
  TBaseCouranteTemporaire courante(Base != nullptr ? Base->Contexte() : nullptr, Base != nullptr ? Base->GetNumero() : 0);
  TResultat* avertissements = nullptr;
  const std::string entete = Formater("%s : Erreur de lecture", {Chemin});
  // The first record that cannot be read or whose run raises ends the replay: the records
  // after it may build on it. What the base holds is then the records before it.
  TResultat* cause = nullptr;
  // Declared outside the try, so that after an exception it still marks the start of the record
  // that failed.
  std::int64_t debut = f->GetPosition();
  try {
    for (;;) {
      debut = f->GetPosition();
      if (!f->EstCommandeSuivante()) {
        // No further command at the end of the file is the normal finish; bytes left over mean a
        // damaged record.
        if (f->GetPosition() < f->GetTaille())
          cause = brevanor::Creer<TErreur>(Formater("%s : octets illisibles à la place d'une commande", {Chemin}));
        break;
      }
      TCommandeModification* lue = nullptr;
      TResultat* lecture = f->LireCommande(lue);
      // Owns the command for this turn of the loop, so it is freed even when its run raises.
      TPossede<TCommandeModification> commande(lue);
      if (!commande) {
        cause = lecture != nullptr ? lecture : brevanor::Creer<TErreur>(Formater("%s : commande illisible", {Chemin}));
        break;
      }
      // Marked before it runs, so the run itself can see that it is a replay.
      commande->MarquerRejouee();
      // A command that runs and refuses is a warning of the load; the replay goes on.
      TErreur::AjouterA(commande->TraiterLocalement(), avertissements, entete);
    }
  } catch (const std::exception& e) {
    cause = fichierBaseCause(e);
  }
  if (cause == nullptr) return avertissements;
  try {
    // Counts again from the failed record, which is included: if the seventh of ten fails and the
    // rest can be counted, the result is 4. The minimum of 1 covers a record that the counter
    // cannot recognise.
    f->SetPosition(static_cast<std::int32_t>(debut));
    CommandesNonRejouees = std::max<std::int32_t>(1, f->CompterCommandesRestantes());
  } catch (const std::exception&) {
    CommandesNonRejouees = 1;
  }
  TResultat* arret = brevanor::Creer<TErreur>(
      Formater("%s : %d commande(s) du journal non rejouée(s) ; la base est ouverte en lecture seule et son "
               "fichier n'est pas modifié",
               {Chemin, CommandesNonRejouees}));
  // The cause is nested under the summary, and both are returned as warnings: the load itself does
  // not raise.
  arret->AjouterResultat(cause);
  TErreur::AjouterA(arret, avertissements, entete);
  return avertissements;
}

// ---------------------------------------------------------------------------
// Writing

TResultat* TNetFichier::Ecrire(platform::TFlux* ecrivain) {
  const std::string entete = Formater("TNetFichier.Ecrire : Erreur sur écriture %s", {Chemin});
  // Writing chooses the format from the extension, where reading relies on the header, since there
  // is no content yet to inspect.
  TClasseFormat classe = TNetFormatter::DetecterParExtension(Extension);
  if (classe == nullptr) return brevanor::Creer<TErreur>("TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  auto* image = new platform::TFluxMemoire();
  // memoire takes ownership of image, on which f writes. Being declared later, f is destroyed
  // first, while the stream still exists.
  TPossede<TFichierReseau> memoire(TFichierReseau::CreerMemoire(image, true));
  TPossede<TNetFormatter> f(classe->CreerSur(image));
  f->Fichier = this;
  TResultat* erreurs = nullptr;
  try {
    Notifier(EvenementsNetDonnee().AvantEcriture, this);
    TErreur::AjouterA(f->EcrireEntete(), erreurs, entete);
    TErreur::AjouterA(EcrireDonnees(f.get()), erreurs, entete);
    Notifier(EvenementsNetDonnee().ApresEcriture, this);
  } catch (...) {
    // Nothing has reached the disk at this point, so an exception here leaves the file as it was.
    fichierBaseRelever<EExceptionEcritureFichier>(erreurs, entete);
  }
  // A datum that failed leaves the file as it was.
  if (erreurs != nullptr) return erreurs;
  const std::vector<std::uint8_t>& octets = image->Octets();
  // A supplied stream receives the image and the method ends: neither the file on disk nor
  // FichierOuvert is touched.
  if (ecrivain != nullptr) {
    if (ecrivain->Ecrire(octets.data(), static_cast<std::int64_t>(octets.size())) != static_cast<std::int64_t>(octets.size()))
      throw EExceptionEcritureFichier(brevanor::Creer<TErreur>(entete));
    return nullptr;
  }
  // Read before the replacement, because ApresRemplacement reopens only a file that was open.
  const bool etaitOuvert = static_cast<bool>(FichierOuvert);
  // Old leftovers are swept before this save creates its own temporary, which bears the same kind
  // of name.
  SupprimerTemporairesPerimes();
  // Through a symbolic link the link stays and its target is replaced.
  const std::string cible = CibleDesLiens(Chemin);
  // The backup and the temporary are named from the link's target, so they sit beside the real
  // file and not beside the link.
  const platform::TResultatRemplacement r = platform::RemplacerFichierSur(
      cible, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), AvecExtension(cible, ".bak"),
      ModeleTemporaireBase(cible));
  if (!r.Reussi()) {
    TErreur::AjouterA(brevanor::Creer<TErreur>(platform::TexteErreurSysteme(r.Erreur)), erreurs, entete);
    throw EExceptionEcritureFichier(erreurs);
  }
  // An open handle still refers to the replaced file, so it has to be renewed before anything more
  // is written through it.
  ApresRemplacement(etaitOuvert);
  return nullptr;
}

void TNetFichier::ApresRemplacement(bool etaitOuvert) {
  if (!etaitOuvert) return;
  const std::uint8_t mode = ModeOuvert;
  FichierOuvert.reset();
  try {
    // Reopens in the earlier sharing mode without creating the file. TNetControleBase extends this
    // step to end its locks when the file stays closed.
    FichierOuvert.reset(TFichierReseau::CreerFichier(Chemin, mode, false, false, true));
  } catch (const std::exception&) {
    // Held by another program meanwhile: the file stays closed.
  }
}

TResultat* TNetFichier::EcrireDonnees(TNetFormatter* f) {
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("%s : Erreur d'écriture", {Chemin});
  // The order of the list is the order in the file. An error does not stop the loop, so all
  // failing data are reported together, and Ecrire then gives up the save.
  for (TCustomNetDonnee* d : Donnees)
    if (d->EcriteDansFichier()) TErreur::AjouterA(f->EcrireNetDonnee(d), erreurs, entete);
  return erreurs;
}

TErreur* TNetFichier::EcrireCommande(TCommandeModification* commande) {
  // A base opened only for reading is never written.
  if (Base != nullptr && Base->GetModeOuverture() == GOF_LectureSeule)
    return brevanor::Creer<TErreur>(Formater("Base ouverte en lecture seule : écriture impossible dans %s", {Chemin}));
  const bool etaitOuvert = static_cast<bool>(FichierOuvert);
  // A closed file is opened for this command alone and closed again below, whether or not the
  // write succeeded.
  if (!etaitOuvert)
    if (TErreur* e = Ouvrir(2, false)) return e;
  TErreur* e = nullptr;
  TClasseFormat classe = TNetFormatter::DetecterParExtension(Extension);
  if (classe == nullptr) {
    e = brevanor::Creer<TErreur>("TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  } else {
    // Works on the open file's own formatter, not on a memory image: the command goes into the
    // existing file.
    TPossede<TNetFormatter> f(TNetFormatter::CreerSurFormatter(*classe, FichierOuvert->GetFormatter()));
    f->Fichier = this;
    e = f->EcrireCommande(commande);
    // A command counts as written only once it is flushed to disk; a file without a disk stream
    // has nothing to flush.
    if (e == nullptr && FichierOuvert->FluxFichier() != nullptr && !FichierOuvert->FluxFichier()->Synchroniser())
      e = brevanor::Creer<TErreur>("Erreur de l'écriture de la commande");
  }
  if (!etaitOuvert) Fermer();
  return e;
}

// ---------------------------------------------------------------------------
// Verification

TResultat* TNetFichier::Verifier(platform::TFlux* lecteur) {
  TPossede<TFichierReseau> misDeCote;
  const bool etaitOuvert = static_cast<bool>(FichierOuvert);
  TErreur* ouverture = nullptr;
  if (!PreparerSource(lecteur, misDeCote, ouverture)) return nullptr;
  // Verification returns an opening failure, where Lire raises it.
  if (ouverture != nullptr) return ouverture;
  const std::string entete = "TNetFichier.Verifier : Erreur de lecture";
  TResultat* erreurs = nullptr;
  try {
    TBinaryFormatter* source = FichierOuvert->GetFormatter();
    TClasseFormat classe = TNetFormatter::DetecterParEntete(source, Extension);
    // Accepts the current format only: a version-10 layout, which Lire can read, is reported here
    // as unknown.
    if (classe != &TNetDatabaseFormatter::ClasseStatique()) {
      TErreur::AjouterA(brevanor::Creer<TErreur>("TNetFichier.Verifier : Format de fichier inconnu"), erreurs, entete);
    } else {
      TPossede<TNetFormatter> f(TNetFormatter::CreerSurFormatter(*classe, source));
      f->Fichier = this;
      auto* lecteurBase = static_cast<TNetDatabaseFormatter*>(f.get());
      TErreur::AjouterA(lecteurBase->SauterEntete(), erreurs, entete);
      // Stops at the first datum in error, unlike LireDonnees, which carries on.
      while (erreurs == nullptr) {
        std::string nom;
        std::int64_t fin = 0;
        if (!lecteurBase->EnteteDonneeSuivante(nom, fin)) break;
        // A datum in the file that this object does not declare is skipped, not reported.
        auto it = std::find_if(Donnees.begin(), Donnees.end(), [&](TCustomNetDonnee* d) { return d->GetNom() == nom; });
        if (it != Donnees.end()) {
          // Gives the check the end of its datum, then -1 removes the limit so that it does not
          // apply to the next header.
          f->FinDonnee = fin;
          TErreur::AjouterA((*it)->VerifierFichier(f.get()), erreurs, entete);
          f->FinDonnee = -1;
        }
        // Jumps to the recorded end however much the check consumed, which keeps the walk in step
        // with the headers.
        f->SetPosition(static_cast<std::int32_t>(fin));
      }
    }
  } catch (const std::exception&) {
    TErreur::AjouterA(brevanor::Creer<TErreur>(Formater("%s : Erreur d'écriture", {Chemin})), erreurs, entete);
  }
  RetablirSource(lecteur, misDeCote, etaitOuvert);
  return erreurs;
}

// Marks all the data until TerminerEnvoiPartiel clears them, so the two calls go in pairs.
void TNetFichier::DebuterEnvoiPartiel() {
  for (TCustomNetDonnee* d : Donnees) d->SetEnvoiPartiel(true);
}

void TNetFichier::TerminerEnvoiPartiel() {
  for (TCustomNetDonnee* d : Donnees) d->SetEnvoiPartiel(false);
}

// Nil means either a successful save or one that was not allowed; a caller who needs the
// difference must look at EnregistrementAutorise.
TResultat* TNetFichierParametres::Enregistrer() { return EnregistrementAutorise ? Ecrire(nullptr) : nullptr; }

}  // namespace brevanor
