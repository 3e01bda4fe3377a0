#pragma once
// What the study-hall print dialog does without its window: the print kind from the display it
// is opened from, the refusal without resource, the one-week study-hall computation from the
// display's settings, the options that make no sense here fixed at show, the saved options
// read back (each present key on its own; the defaults, with the students' adjustment, when
// nothing is stored yet), the handlers of its own controls, what a run changes restored on
// every exit, and the options written at close.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "print/timetables/ImprimableEmploiPermanence.h"

namespace brevanor {

class TProprietes;

// What the study-hall display the dialog is opened from gives it.
struct TAffichagePermanence {
  // The current display: work group, tab and display names.
  std::string Groupe, Onglet, Affichage;
  std::int32_t Semaine = 1;  // the one week shown
  TParametresPermanences Parametres;
  // The resources of the display list (of the print's kind) and the one printed.
  std::int32_t NombreRessources = 0;
  TTableRessourcesImp Ressources;
};

// The study-hall display shown, as the study-hall print dialog reads it, given by the daily
// management windows (none installed, or no display shown: none).
void InstallerSourceAffichagePermanence(std::function<std::optional<TAffichagePermanence>()> source);
std::optional<TAffichagePermanence> AffichagePermanenceInstalle();

class TModeleImpressionPermanence {
 public:
  static constexpr std::int32_t GenreListeClasses = 3, GenreListeEleves = 4;

  // The printable is made on the report, which owns it; the factory is not owned.
  TModeleImpressionPermanence(TNetBase* base, TRapport& rapport, const TAffichagePermanence& affichage,
                              const TReglagesGrilleEcole& reglages = {}, IFabriquePermanences* fabrique = nullptr);

  // The students' study-hall display of daily management.
  static bool EstAffichageEleves(const TAffichagePermanence& a);
  std::int32_t GenreListe() const { return genreListe_; }
  bool Eleves() const { return genreListe_ == GenreListeEleves; }
  // The refusal text (empty: the dialog opens).
  const std::string& TexteRefus() const { return refus_; }
  std::string TitreFenetre() const;
  TImprimableEmploiPermanence& Imprimable() const { return *imprimable_; }
  TOptionsImprimablePermanence& Options() const { return imprimable_->GetOptionsPermanence(); }
  // The computation was made (a factory was given).
  bool Calcule() const { return calcule_; }

  // At show: the fixed options, then the stored ones from the bag.
  void Montrer(TProprietes& sac);
  void FixerOptions();
  void Lire(TProprietes& sac);

  // The handlers of the dialog's own controls.
  void SaisirCommentaire(const std::string& texte);
  void SaisirPiedGrille(const std::string& texte);
  void CocherPlagesUtiles(bool v);
  void ChoisirCouleurAucune();
  void ChoisirFondCouleur(bool selectionne);
  void ChoisirCouleurFond(TColor couleur);
  bool SwatchActif() const;
  // The swatch's colour: the uniform colour with "Fond en couleur", light grey otherwise.
  TColor CouleurSwatch() const;

  // What a run changes, restored when it ends (on every exit).
  class TGardeExecution {
   public:
    explicit TGardeExecution(TModeleImpressionPermanence& m);
    ~TGardeExecution();
    TGardeExecution(const TGardeExecution&) = delete;
    TGardeExecution& operator=(const TGardeExecution&) = delete;

   private:
    TModeleImpressionPermanence& modele_;
  };

  // At close: the page shown kept, then the bag emptied and written.
  void Fermer(TProprietes& sac, std::int32_t ongletAffiche);

  std::int32_t NumeroOngletFiche = 0, ChoixDonnees = 1, CibleCourante = 1;
  bool PlagesUtiles = false;

 private:
  TRapport& rapport_;
  std::int32_t genreListe_;
  std::string refus_;
  bool calcule_ = false;
  TImprimableEmploiPermanence* imprimable_ = nullptr;
};

}  // namespace brevanor
