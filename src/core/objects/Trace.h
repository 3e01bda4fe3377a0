#pragma once
// Tracing: tracers that compose indented lines and send them to a stream, objects that
// trace themselves as blocks, visitors over instances, and the application's simple
// trace files.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Comparaison.h"
#include "core/objects/Format.h"
#include "core/objects/ObjetTemporaire.h"
#include "platform/Flux.h"

namespace brevanor {

class TCustomTraceur;

// An object that can trace itself. Tracer with no tracer uses the default tracer.
struct ITracable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool v) = 0;
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  virtual std::string TracerContenu(bool detaille, TCustomTraceur* traceur) = 0;
  virtual std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) = 0;
  virtual std::string EnTexte() = 0;
};

// Composes lines (optional counter, optional time stamp, indentation) and writes them to
// its stream as Windows-1252 bytes. Every writing operation answers what it wrote, the
// line ends included, or empty text when nothing was written.
class TCustomTraceur : public TObject {
  BV_CLASSE(TCustomTraceur)

 public:
  using TSurEcriture = std::function<void(TCustomTraceur* traceur, const std::string& ligne)>;

  // With a file name the tracer writes to that file, emptied first (created when missing);
  // with no name, or when the file cannot be opened, it writes to memory.
  explicit TCustomTraceur(const std::string& nomFichier = {});

  // Writes the name as one line; the kind ("classe", "Element") names the block only.
  virtual std::string Debut(std::string_view genre, std::string_view nom);
  // One line; nothing when the tracer is not active or the text is empty.
  virtual std::string Ecrire(std::string_view texte);
  // Formater (core/Format.h), then Ecrire.
  virtual std::string EcrireFormat(std::string_view format, std::initializer_list<TArgFormat> args);
  virtual std::string Fin(std::string_view genre);
  // "nom = valeur" as one line.
  virtual std::string EcrireValeur(std::string_view nom, std::string_view valeur);

  bool GetActif() const { return Actif; }
  void SetActif(bool v) { Actif = v; }
  std::int32_t GetNiveau() const { return Niveau; }
  // A level below 0 is stored as 0.
  void SetNiveau(std::int32_t v) { Niveau = v < 0 ? 0 : v; }
  std::int32_t GetPas() const { return Pas; }
  void SetPas(std::int32_t v) { Pas = v; }
  std::int32_t GetCompteur() const { return Compteur; }
  bool GetAvecCompteur() const { return AvecCompteur; }
  void SetAvecCompteur(bool v) { AvecCompteur = v; }
  bool GetAvecHorodatage() const { return AvecHorodatage; }
  void SetAvecHorodatage(bool v) { AvecHorodatage = v; }
  const TSurEcriture& GetSurEcriture() const { return SurEcriture; }
  void SetSurEcriture(TSurEcriture v) { SurEcriture = std::move(v); }
  // The destination, owned by the tracer.
  platform::TFlux* GetFlux() const { return Flux.get(); }

 protected:
  bool Actif = true;
  std::int32_t Niveau = 0;
  std::int32_t Pas = 2;
  std::unique_ptr<platform::TFlux> Flux;
  std::int32_t Compteur = 0;
  bool AvecCompteur = false;
  bool AvecHorodatage = false;
  TSurEcriture SurEcriture;
};

// A tracer whose blocks are indented one level.
class TTraceurTexte : public TCustomTraceur {
  BV_CLASSE(TTraceurTexte)

 public:
  using TCustomTraceur::TCustomTraceur;
  std::string Debut(std::string_view genre, std::string_view nom) override;
  std::string Fin(std::string_view genre) override;
};

// A text tracer that also sends each line to the debugger output.
class TTraceurDebogueur : public TTraceurTexte {
  BV_CLASSE(TTraceurDebogueur)

 public:
  using TTraceurTexte::TTraceurTexte;
  std::string Ecrire(std::string_view texte) override;
};

// The block form of a tracable object: its class name, then its properties and content
// one level deeper. Every class that answers ITracable traces itself this way.
std::string TracerBloc(const TObject& objet, ITracable& tracable, bool detaille, TCustomTraceur* traceur);

// The common part of ITracable for a class that traces itself as a block: the switch, the
// block ("classe" and the class name) and its text with the default tracer. The class
// supplies TracerProprietes and TracerContenu.
class TTracableBloc : public ITracable {
 public:
  bool GetTraceActive() override { return TraceActive; }
  void SetTraceActive(bool v) override { TraceActive = v; }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override { return {}; }
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;
  // The block with the default tracer, empty text when tracing is off.
  std::string EnTexte() override;

 protected:
  bool TraceActive = true;
};

// Base of the objects that trace themselves. Descendants write their properties with
// EcrireValeur in TracerProprietes and their elements in TracerContenu.
class TCustomTracable : public TObjetInterfacable, public ITracable {
  BV_CLASSE(TCustomTracable)

 public:
  using TObjetInterfacable::TObjetInterfacable;
  bool GetTraceActive() override { return TraceActive; }
  void SetTraceActive(bool v) override { TraceActive = v; }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override { return {}; }
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;
  std::string EnTexte() override { return {}; }

  // The trace of any object: its ITracable's Tracer, empty text when it answers none (nil
  // included).
  static std::string TracerObjet(TObject* objet, bool detaille, TCustomTraceur* traceur);

 protected:
  bool TraceActive = true;
};

// Holder of the default tracer: a process-wide tracer that writes to memory, created on
// first use and freed when the finalisable classes are finalised.
class TTraceurParDefaut : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TTraceurParDefaut)

 public:
  static TCustomTraceur* Traceur();
  static void Finaliser();
};

inline TCustomTraceur* TraceurParDefaut() { return TTraceurParDefaut::Traceur(); }

// Visitors applied to every instance a referential knows: Traiter answers 0 to go on.
class TCustomTraiterInstance : public TObjetTemporaire {
  BV_CLASSE(TCustomTraiterInstance)

 public:
  using TObjetTemporaire::TObjetTemporaire;
  virtual std::int32_t Traiter(TObject* instance) { return 0; }
};

class TCompterInstances : public TCustomTraiterInstance {
  BV_CLASSE(TCompterInstances)

 public:
  std::int32_t Traiter(TObject* instance) override;
  std::int32_t GetNombre() const { return Nombre; }

 protected:
  std::int32_t Nombre = 0;
};

class TSupprimerInstances : public TCustomTraiterInstance {
  BV_CLASSE(TSupprimerInstances)

 public:
  std::int32_t Traiter(TObject* instance) override;
};

// Collects the trace (or, in text mode, the text form) of the tracable instances in Texte.
class TTracerInstance : public TCustomTraiterInstance {
  BV_CLASSE(TTracerInstance)

 public:
  explicit TTracerInstance(bool detaille = false, bool modeTexte = false, TCustomTraceur* traceur = nullptr)
      : Traceur(traceur), Detaille(detaille), ModeTexte(modeTexte) {}
  std::int32_t Traiter(TObject* instance) override;
  TCustomTraceur* GetTraceur() const { return Traceur; }
  bool GetDetaille() const { return Detaille; }
  bool GetModeTexte() const { return ModeTexte; }
  const std::string& GetTexte() const { return Texte; }

 protected:
  TCustomTraceur* Traceur = nullptr;  // not owned; nil: the default tracer
  bool Detaille = false;
  bool ModeTexte = false;
  std::string Texte;
};

// A named trace file with a level: each line is appended to the file, which is opened
// and closed around it. Level 0 writes nothing and leaves the file untouched.
class TTraceSimple : public TObject {
  BV_CLASSE(TTraceSimple)

 public:
  TTraceSimple(std::string nom, std::string nomFichier, bool avecHorodatage, bool actif);
  // Deactivates the trace and takes it out of ListeTraces.
  ~TTraceSimple() override;

  // A new level: stored, and announced with "Trace activée (n)." at level 1.
  void Activer(std::int32_t niveau);
  // "Trace désactivée." at level 1 when the trace was active, then level 0.
  void Desactiver();
  // Writes the message when actif is set and the trace's level, not 0, reaches niveau.
  void Ecrire(std::string_view message, bool actif, std::int32_t niveau);

  const std::string& GetNom() const { return Nom; }
  const std::string& GetNomFichier() const { return NomFichier; }
  std::int32_t GetNiveau() const { return Niveau; }
  std::int32_t GetIndentation() const { return Indentation; }
  bool GetAvecHorodatage() const { return AvecHorodatage; }
  bool GetActif() const { return Actif; }

 private:
  // Appends one line; a line that cannot be written is dropped.
  void EcrireLigne(std::string_view message);

  std::string Nom;
  std::string NomFichier;
  std::int32_t Niveau = 0;
  std::int32_t Indentation = 0;
  bool AvecHorodatage = false;
  bool Actif = false;
};

// Every live simple trace; nil outside the life of the trace module.
const std::vector<TTraceSimple*>* ListeTraces();

// Marks of the start and the end of a traced operation (event handlers of the user
// interface call them with their name). They do nothing.
inline void TracerEntree(std::string_view texte, std::int32_t niveau) {}
inline void TracerSortie(std::string_view texte, std::int32_t niveau) {}

// The network trace: its name, and the key of the machine settings that holds its level.
inline constexpr const char* NomTraceReseau = "Reseau";
inline constexpr const char* CleTraces = "Software\\Brevanor\\Traces";
// The level of the network trace: the 32-bit value "Reseau" under CleTraces of the
// machine's settings; 0 when absent or not a 32-bit number.
std::int32_t LireNiveauTraceReseau();

// The trace module's start and stop.
void InitialiserTrace();
void FinaliserTrace();

// The network trace, made when its module starts (nil before and after): named "Reseau",
// with time stamps, active, its level read from the machine's settings (LireNiveauTraceReseau);
// at level 0 it writes nothing. Its file is named like the program with ".Reseau.traces",
// in the user's data folder of the program (the program's own folder is read-only); no file
// when that folder is unknown.
TTraceSimple* TraceReseau();
std::string NomFichierTraceReseau();
void InitialiserTraceReseau();
void FinaliserTraceReseau();

}  // namespace brevanor
