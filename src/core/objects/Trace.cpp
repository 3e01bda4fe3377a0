/*
 * Composes indented trace lines for a file, memory or the debugger, and keeps a set of levelled
 * trace files. A tracable object goes through TracerBloc, which opens a block on the tracer, lets
 * the object write its properties and then its content, and returns the joined text. The tracers'
 * writing calls end in the virtual Ecrire, so a descendant that overrides it receives their lines
 * too. The simple traces work apart from the tracers: they register in listeTraces, which
 * InitialiserTrace must create before them and FinaliserTrace empties by freeing them.
 */
#include "core/objects/Trace.h"

#include "core/objects/BVRegistre.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/Debogueur.h"
#include "platform/Dossiers.h"
#include "platform/Horloge.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomTraceur, TObject)
BV_DEFINIR_CLASSE(TTraceurTexte, TCustomTraceur)
BV_DEFINIR_CLASSE(TTraceurDebogueur, TTraceurTexte)
BV_DEFINIR_CLASSE(TCustomTracable, TObjetInterfacable, ITracable)
BV_DEFINIR_CLASSE_META(TTraceurParDefaut, TClasseFinalisable, TTraceurParDefaut::TMeta)
BV_DEFINIR_CLASSE(TCustomTraiterInstance, TObjetTemporaire)
BV_DEFINIR_CLASSE(TCompterInstances, TCustomTraiterInstance)
BV_DEFINIR_CLASSE(TSupprimerInstances, TCustomTraiterInstance)
BV_DEFINIR_CLASSE(TTracerInstance, TCustomTraiterInstance)
BV_DEFINIR_CLASSE(TTraceSimple, TObject)

namespace {

TSingleton<TCustomTraceur> traceurParDefaut;
std::vector<TTraceSimple*>* listeTraces = nullptr;
// Also present in listeTraces when the list existed at its creation, so either finaliser may free
// it; the destructor resets this pointer to keep the other from freeing it again.
TTraceSimple* traceReseau = nullptr;

// Every "\r\n" of the text followed by the indentation.
std::string Indenter(std::string_view texte, const std::string& indentation) {
  std::string r;
  r.reserve(texte.size() + indentation.size());
  std::size_t debut = 0;
  // The search resumes after each line end, so with two blanks "a\r\nb" becomes "a\r\n  b". The
  // first line gets no indentation here; the caller puts it in front.
  for (std::size_t p = texte.find("\r\n"); p != std::string_view::npos; p = texte.find("\r\n", debut)) {
    r.append(texte.substr(debut, p + 2 - debut));
    r += indentation;
    debut = p + 2;
  }
  r.append(texte.substr(debut));
  return r;
}

}  // namespace

// --- Tracers ---

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) {
  if (!nomFichier.empty()) {
    // A trace file holds this tracer's lines only: an existing file is emptied, so that
    // no tail of an older, longer trace is left after the new lines.
    try {
      Flux = std::make_unique<platform::TFluxFichier>(nomFichier, platform::ModeFichier::Creation);
    } catch (...) {
      Flux.reset();
    }
  }
  // Ecrire uses Flux without a check, so the constructor must leave a stream there whatever
  // happened to the file.
  if (Flux == nullptr) Flux = std::make_unique<platform::TFluxMemoire>();
}

std::string TCustomTraceur::Debut(std::string_view genre, std::string_view nom) { return Ecrire(nom); }

std::string TCustomTraceur::Ecrire(std::string_view texte) {
  if (!Actif || texte.empty()) return {};
  // Counts written lines even when the number is not shown. The unsigned addition lets the counter
  // wrap, where a signed one would overflow with undefined behaviour.
  Compteur = static_cast<std::int32_t>(static_cast<std::uint32_t>(Compteur) + 1u);
  std::string ligne;
  if (AvecCompteur) ligne += Formater("[ %5d ] ", {Compteur});
  if (AvecHorodatage) {
    const platform::TDateHeure m = platform::MaintenantLocal();
    ligne += Formater("%.2d/%.2d/%.2d %.2d:%.2d:%.2d | ",
                      {m.Jour, m.Mois, m.Annee % 100, m.Heure, m.Minute, m.Seconde});
  }
  // Multiplied in 64 bits, since level and step are both free 32-bit values. Level 2 with step 2
  // gives 4 blanks; a zero or negative step gives none and the text goes out unchanged.
  const std::int64_t blancs = static_cast<std::int64_t>(Niveau) * Pas;
  if (Niveau > 0 && blancs > 0) {
    const std::string indentation(static_cast<std::size_t>(blancs), ' ');
    ligne += indentation;
    ligne += Indenter(texte, indentation);
  } else {
    ligne += texte;
  }
  ligne += "\r\n";
  // Only the stream receives the converted bytes; the callback and the caller get the line as
  // composed.
  const std::string octets = platform::VersAnsi(ligne);
  Flux->Ecrire(octets.data(), static_cast<std::int64_t>(octets.size()));
  if (SurEcriture) SurEcriture(this, ligne);
  return ligne;
}

std::string TCustomTraceur::EcrireFormat(std::string_view format, std::initializer_list<TArgFormat> args) {
  return Ecrire(Formater(format, args));
}

std::string TCustomTraceur::Fin(std::string_view genre) { return {}; }

std::string TCustomTraceur::EcrireValeur(std::string_view nom, std::string_view valeur) {
  std::string t(nom);
  t += " = ";
  t += valeur;
  return Ecrire(t);
}

std::string TTraceurTexte::Debut(std::string_view genre, std::string_view nom) {
  std::string r = TCustomTraceur::Debut(genre, nom);
  // Raised after the name is written, so the name stays at the outer level and what follows is
  // indented. Fin must be called once for each Debut to come back.
  SetNiveau(Niveau + 1);
  return r;
}

std::string TTraceurTexte::Fin(std::string_view genre) {
  SetNiveau(Niveau - 1);
  return TCustomTraceur::Fin(genre);
}

std::string TTraceurDebogueur::Ecrire(std::string_view texte) {
  // Same test as the inherited Ecrire, made first so that a line that is not written does not
  // reach the debugger as an empty one.
  if (!Actif || texte.empty()) return {};
  std::string r = TTraceurTexte::Ecrire(texte);
  // A view on r: trimming the line end and trailing blanks for the debugger leaves the returned
  // line whole.
  std::string_view sortie = r;
  while (!sortie.empty() && static_cast<unsigned char>(sortie.back()) <= ' ') sortie.remove_suffix(1);
  platform::SortieDebogueur(sortie);
  return r;
}

// --- Tracable objects ---

std::string TracerBloc(const TObject& objet, ITracable& tracable, bool detaille, TCustomTraceur* traceur) {
  // Tested before the default tracer is fetched, so an object with tracing off does not cause its
  // creation.
  if (!tracable.GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("classe", objet.NomClasse());
  // The base Debut leaves the level alone, so the block raises it here; a TTraceurTexte adds one
  // more level of its own. Each is undone in reverse order, this one before Fin.
  traceur->SetNiveau(traceur->GetNiveau() + 1);
  r += tracable.TracerProprietes(traceur);
  r += tracable.TracerContenu(detaille, traceur);
  traceur->SetNiveau(traceur->GetNiveau() - 1);
  r += traceur->Fin("classe");
  return r;
}

std::string TTracableBloc::Tracer(bool detaille, TCustomTraceur* traceur) {
  // A cross cast: the concrete class must derive from TObject as well as from TTracableBloc,
  // otherwise the cast throws std::bad_cast.
  return TracerBloc(dynamic_cast<const TObject&>(*this), *this, detaille, traceur);
}

std::string TTracableBloc::EnTexte() { return TraceActive ? Tracer(false, TraceurParDefaut()) : std::string(); }

std::string TCustomTracable::Tracer(bool detaille, TCustomTraceur* traceur) {
  return TracerBloc(*this, *this, detaille, traceur);
}

std::string TCustomTracable::TracerObjet(TObject* objet, bool detaille, TCustomTraceur* traceur) {
  auto* io = dynamic_cast<TObjetInterfacable*>(objet);
  ITracable* t = io != nullptr ? io->Comme<ITracable>() : nullptr;
  return t != nullptr ? t->Tracer(detaille, traceur) : std::string();
}

// --- Default tracer ---

TCustomTraceur* TTraceurParDefaut::Traceur() {
  return traceurParDefaut.Obtenir(ClasseStatique(), [] { return Creer<TCustomTraceur>(); });
}

void TTraceurParDefaut::Finaliser() { Liberer(traceurParDefaut.Retirer()); }

// --- Instance treatments ---

std::int32_t TCompterInstances::Traiter(TObject* instance) {
  ++Nombre;
  return 0;
}

std::int32_t TSupprimerInstances::Traiter(TObject* instance) {
  // The instance is gone after this call, so whoever walks the instances must not use it again.
  Liberer(instance);
  return 0;
}

std::int32_t TTracerInstance::Traiter(TObject* instance) {
  auto* objet = dynamic_cast<TObjetInterfacable*>(instance);
  ITracable* t = objet != nullptr ? objet->Comme<ITracable>() : nullptr;
  if (t == nullptr) return 0;
  if (ModeTexte) {
    // Text forms carry no line end of their own here, so one is put between them; block traces
    // already end each line. An empty text form after another text still adds its separator.
    if (!Texte.empty()) Texte += "\r\n";
    Texte += t->EnTexte();
  } else {
    Texte += t->Tracer(Detaille, Traceur);
  }
  return 0;
}

// --- Simple trace files ---

TTraceSimple::TTraceSimple(std::string nom, std::string nomFichier, bool avecHorodatage, bool actif)
    : Nom(std::move(nom)), NomFichier(std::move(nomFichier)), AvecHorodatage(avecHorodatage), Actif(actif) {
  // A trace built before InitialiserTrace is not listed, and FinaliserTrace will not free it.
  if (listeTraces != nullptr) listeTraces->push_back(this);
}

TTraceSimple::~TTraceSimple() {
  if (traceReseau == this) traceReseau = nullptr;  // freed with the traces left
  // Must run while the name and level are still there, as it may write the closing line to the
  // file.
  Desactiver();
  if (listeTraces != nullptr) std::erase(*listeTraces, this);
}

void TTraceSimple::Activer(std::int32_t niveau) {
  if (niveau == Niveau) return;
  // Stored before the announcement because Ecrire tests the new level: going from 0 to 2 writes
  // the line, going from 2 to 0 writes nothing.
  Niveau = niveau;
  Ecrire(Formater("Trace activée (%d).", {niveau}), Actif, 1);
}

void TTraceSimple::Desactiver() {
  if (Niveau == 0) return;
  // Written before the level drops to 0, which would silence it.
  Ecrire("Trace désactivée.", Actif, 1);
  Niveau = 0;
}

void TTraceSimple::Ecrire(std::string_view message, bool actif, std::int32_t niveau) {
  // A trace at level 0 writes nothing, whatever the level of the message.
  if (actif && Niveau > 0 && Niveau >= niveau) EcrireLigne(message);
}

void TTraceSimple::EcrireLigne(std::string_view message) {
  std::unique_ptr<platform::TFluxFichier> fichier;
  try {
    // An existing file is opened for update, because Creation would empty it and lose the earlier
    // lines.
    if (platform::FichierExiste(NomFichier)) {
      fichier = std::make_unique<platform::TFluxFichier>(
          NomFichier,
          static_cast<std::uint16_t>(platform::ModeFichier::LectureEcriture | platform::ModeFichier::PartageRefusEcriture));
    } else {
      const std::filesystem::path dossier = std::filesystem::path(NomFichier).parent_path();
      // The error code forms are used because a filesystem exception would pass through the catch
      // below, which takes only failures to open the file.
      std::error_code ec;
      if (!dossier.empty() && !std::filesystem::is_directory(dossier, ec)) {
        std::filesystem::create_directories(dossier, ec);
        if (ec) return;
      }
      fichier = std::make_unique<platform::TFluxFichier>(NomFichier, platform::ModeFichier::Creation);
    }
  } catch (const platform::EErreurOuvertureFichier&) {
    return;
  }
  // Without this move an existing file would be overwritten from its start.
  fichier->Deplacer(0, platform::TOrigine::Fin);
  const std::string indentation(static_cast<std::size_t>(std::max(Indentation, 0)), ' ');
  std::string ligne;
  if (AvecHorodatage) {
    const platform::TDateHeure m = platform::MaintenantLocal();
    const std::string date = Formater("%.2d/%.2d/%.4d %.2d:%.2d:%.2d",
                                      {m.Jour, m.Mois, m.Annee, m.Heure, m.Minute, m.Seconde});
    ligne = Formater("%s : %s%s\r\n", {date, indentation, message});
  } else {
    ligne = Formater("%s%s\r\n", {indentation, message});
  }
  const std::string octets = platform::VersAnsi(ligne);
  fichier->Ecrire(octets.data(), static_cast<std::int64_t>(octets.size()));
}

const std::vector<TTraceSimple*>* ListeTraces() { return listeTraces; }

std::int32_t LireNiveauTraceReseau() {
  TRegistre registre;
  registre.SetRacine(CleTraces);
  return registre.LireEntierMachine(NomTraceReseau, 0);
}

// --- Module ---

void InitialiserTrace() {
  if (listeTraces == nullptr) listeTraces = new std::vector<TTraceSimple*>();
}

void FinaliserTrace() {
  if (listeTraces == nullptr) return;
  // Each trace takes itself out of the list as it is freed.
  while (!listeTraces->empty()) listeTraces->back()->Free();
  // Deleted only once empty, since each destructor still reaches the list to remove itself.
  delete listeTraces;
  listeTraces = nullptr;
}

TTraceSimple* TraceReseau() { return traceReseau; }

std::string NomFichierTraceReseau() {
  const std::string donnees = platform::RepertoireDonneesUtilisateur();
  if (donnees.empty()) return {};
  std::error_code ec;
  // The stem drops the folder and the last extension: "/opt/outil.bin" gives "outil". When the
  // link cannot be read, the fixed name below takes its place.
  std::string programme = std::filesystem::read_symlink("/proc/self/exe", ec).stem().string();
  if (ec || programme.empty()) programme = "brevanor";
  return donnees + "/ZOK - be14/" + programme + ".Reseau.traces";
}

void InitialiserTraceReseau() {
  // Frees the trace of an earlier start, so that a repeated call does not leave two of them.
  FinaliserTraceReseau();
  traceReseau = Creer<TTraceSimple>(NomTraceReseau, NomFichierTraceReseau(), true, true);
  // Level 0 equals the initial level, so Activer returns at once and the file is not created.
  traceReseau->Activer(LireNiveauTraceReseau());
}

void FinaliserTraceReseau() { LibererEtNil(traceReseau); }

}  // namespace brevanor
