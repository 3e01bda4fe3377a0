#pragma once
// Objects that can be handed to the collector of temporary objects of their thread, which
// frees them later, or taken back from it.
#include <typeinfo>

#include "core/objects/ConversionDynamique.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

struct ITemporaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{397ECA05-205C-468F-B884-4B81E979DA40}");
  // Hands the object to the collector.
  virtual void RendreTemporaire() = 0;
  // Takes it back.
  virtual void RendrePermanent() = 0;
  // The collector holds it.
  virtual bool EstTemporaire() = 0;
};

// The collector of the calling thread: enrol an object, take it back, ask for it. Taking
// back or asking creates no collector.
void AjouterAuRamasseMiettes(TObject* objet);

void RetirerDuRamasseMiettes(TObject* objet);
bool EstDansRamasseMiettes(TObject* objet);

// The collector lives in the services layer, which installs these three operations when its
// module starts. Until then an object handed over stays with its owner, and none is held.
struct TCollecteurTemporaires {
  void (*ajouter)(TObject* objet);
  void (*retirer)(TObject* objet);
  bool (*contient)(TObject* objet);
};
void InstallerCollecteurTemporaires(const TCollecteurTemporaires* collecteur);

// ITemporaire through the collector of the calling thread.
class TTemporaireRamasse : public ITemporaire {
 public:
  void RendreTemporaire() override { AjouterAuRamasseMiettes(&Objet()); }
  void RendrePermanent() override { RetirerDuRamasseMiettes(&Objet()); }
  bool EstTemporaire() override { return EstDansRamasseMiettes(&Objet()); }

 private:
  // The object the mixin is part of (the cast remembered by kind of object); bad_cast when
  // it is part of none.
  TObject& Objet() {
    if (TObject* objet = ConversionDynamique<TObject>(this)) return *objet;
    throw std::bad_cast();
  }
};

class TObjetTemporaire : public TObjetInterfacable {
  BV_CLASSE(TObjetTemporaire)

 public:
  // Without controller and without counting; handed to the collector when temporaire is set.
  explicit TObjetTemporaire(bool temporaire = false);
  // Takes the object back first, so that an object freed explicitly is never freed a
  // second time by the collector.
  ~TObjetTemporaire() override;

  // Adds the object to the calling thread's list of objects to free.
  virtual void RendreTemporaire();
  // Removes it from that list (without freeing it).
  virtual void RendrePermanent();
};

}  // namespace brevanor
