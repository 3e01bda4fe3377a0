#pragma once
// The network file object: a binary formatter over a memory stream or over a file opened in
// one of four sharing modes; the bounded retry of an opening; the partial-sending state.
#include <cstdint>
#include <string>

#include "core/objects/Serialisation.h"

namespace platform {
class TFluxFichierPartage;
}

namespace brevanor {

// How an opening shares the file with the others (open-mode numbers 0x20, 0x40, 0x22, 0x12).
enum TypeModeOuvertureFichier : std::uint8_t {
  GOF_Aucun = 0,                      // read; others may only read
  GOF_LectureSeule = 1,               // read; others may read and write
  GOF_LectureEcriture = 2,            // read and write; others may only read
  GOF_LectureEcritureExclusive = 3,   // read and write; others may do nothing
};
// The open-mode number of a mode; a value outside the enumeration maps like GOF_Aucun.
std::uint16_t NumeroModeOuverture(std::uint8_t mode);

// The retry of an opening that fails: at most Tentatives attempts, PauseMs between two.
// Read from the settings ("Software\Brevanor\Fichiers": "TentativesOuverture",
// "PauseOuverture"), 10 and 300 by default.
struct TReglagesOuverture {
  std::int32_t Tentatives = 10;
  std::int32_t PauseMs = 300;
};
TReglagesOuverture LireReglagesOuverture();
// The pause between two attempts: answers false when the user gave up waiting (the
// waiting window's Cancel). The default sleeps and answers true.
using TPauseOuverture = bool (*)(std::int32_t millisecondes);
void InstallerPauseOuverture(TPauseOuverture pause);  // nil: the default
bool PauseOuverture(std::int32_t millisecondes);

// Owns a binary formatter (and through it the stream) and answers IFormatter with it.
class TFichierReseau : public TObjetInterfacable {
  BV_CLASSE(TFichierReseau)

 public:
  TFichierReseau() : TObjetInterfacable(nullptr, false) {}
  ~TFichierReseau() override;

  // Over a stream; the formatter frees it with itself when possede. Not strict.
  static TFichierReseau* CreerMemoire(platform::TFlux* flux, bool possede);
  // Over a file. A missing file without creation raises EErreurOuvertureFichier
  // "Impossible de créer le fichier %s" (the full path); ecraser starts from an empty file;
  // reessayer retries a failed opening within the settings' bound, then raises its error.
  static TFichierReseau* CreerFichier(const std::string& nom, std::uint8_t mode, bool creation, bool ecraser,
                                      bool reessayer);
  // A new file (as CreerFichier) filled with the whole stream of the source when it has one.
  static TFichierReseau* CreerCopie(TFichierReseau* source, const std::string& nom, std::uint8_t mode, bool creation,
                                    bool ecraser, bool reessayer);

  TBinaryFormatter* GetFormatter() const { return Formatter.get(); }
  platform::TFlux* GetFlux() const;
  // The file stream when the object is over a file; nil over memory.
  platform::TFluxFichierPartage* FluxFichier() const { return Fichier; }

 protected:
  void* InterfaceDeleguee(const TGUID& iid) override;

 private:
  TPossede<TBinaryFormatter> Formatter;
  platform::TFluxFichierPartage* Fichier = nullptr;  // owned by the formatter
};

// The partial-sending flag of a file or a datum, with a hook when it turns on and off.
class TNetEnvoiPartiel : public TObjetInterfacable {
  BV_CLASSE(TNetEnvoiPartiel)

 public:
  explicit TNetEnvoiPartiel(IInterface* proprietaire = nullptr) : TObjetInterfacable(proprietaire, false) {}
  void AvantDestruction() override;
  bool GetEnvoiPartiel() const { return EnvoiPartiel; }
  void SetEnvoiPartiel(bool v);
  virtual void ActiverEnvoiPartiel() {}
  virtual void DesactiverEnvoiPartiel() {}

 private:
  bool EnvoiPartiel = false;
};

}  // namespace brevanor
