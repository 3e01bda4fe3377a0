#pragma once
// A print: a report (TRapport) holding printables (TImprimable) and one target
// (TCibleRapport). The report paginates each printable block by block onto recorded pages,
// which the target turns into its output; errors of a run are print exceptions, reported by
// the report's handler.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"

namespace brevanor {

class TRapport;
class TImprimable;
class TOptionsCibleEmail;

// Block flags.
inline constexpr std::uint8_t BlocNouvellePage = 1, BlocNouvelleLigne = 2, BlocHauteurEntiere = 4,
                              BlocRienAImprimer = 0x20;

// The text of the user's stop of a run ("Interruption impression utilisateur").
std::string TexteInterruptionImpression();

// Reports the exception being handled: whether it was handled (else the caller re-raises).
class TGestionnaireExceptionImpression {
 public:
  bool Traiter(const TAfficherMessageImp& afficher) const;
};

class TCibleRapport : public TObject {
  BV_CLASSE(TCibleRapport)

 public:
  explicit TCibleRapport(TRapport* rapport) : Rapport(rapport) {}
  void Construire() override;  // the options, by slot 0

  TRapport* Rapport;  // not owned
  // Shared: a target may lay out through another's options (the e-mail target through the
  // printer's), which then live as long as either target.
  std::shared_ptr<TOptionsCible> Options;
  TListeDocuments Documents;

  virtual TPossede<TOptionsCible> CreerOptions() = 0;
  // The physical page in device pixels; sets the report's zone to the printable area.
  virtual TTailleImp GetTaillePage() = 0;
  virtual void RestaurerParametres() = 0;
  virtual TTailleImp GetZoneImprimable() = 0;
  // Registers a finished page in the documents.
  virtual void NouveauDocument(std::int32_t page);
  virtual void LireOptions(TProprietes& sac) { Options->LireProprietes(sac); }
  virtual void EcrireOptions(TProprietes& sac) { Options->EcrireProprietes(sac); }
  virtual TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() = 0;
  virtual TPossede<TPageEnregistree> CreerPage() = 0;
  // Whether the paper changed.
  virtual bool LireParametres() = 0;
  // Saves the device's settings, applies the options to it and sets the report's paper size.
  virtual void EcrireParametres() = 0;
  virtual void Debuter();
  virtual void Terminer();
  virtual bool Executer() = 0;
  // The e-mail options of an e-mail target (its own, whatever it lays out through); by
  // default its options when they are e-mail options, else none.
  virtual TOptionsCibleEmail* OptionsEmail() const;
};

class TImprimable : public TObject {
  BV_CLASSE(TImprimable)

 public:
  // Registers itself on the report.
  explicit TImprimable(TRapport& rapport);
  // Resets its data and withdraws from the report.
  void AvantDestruction() override;

  TRapport& Rapport;
  TOptionsImprimable& Options() const { return *options_; }
  void SetOptions(TPossede<TOptionsImprimable> options);

  // The current element into the block: whether it is completely drawn.
  virtual bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) = 0;
  virtual void DessinerRenvois(TBlocImpression& bloc, bool pageEntiere) {}
  virtual void DemanderBloc(bool debutPage, bool blocRenvois, std::uint8_t& drapeaux, TTailleImp& taille);
  virtual void Commencer();
  virtual void Reinitialiser() {}
  virtual void Suivant() = 0;
  virtual bool EstFini() { return true; }
  virtual bool ARenvois() { return false; }
  virtual bool EstBlocRenvois();
  // Its own lines at the top of a page: moves the origin down and shrinks the zone by them.
  virtual void DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) {}
  // The node "OptionsImprimable" (a missing node raises the bag's error).
  virtual void LireOptions(TProprietes& sac);
  virtual void EcrireOptions(TProprietes& sac);
  // The document the page belongs to and whether it starts a new one.
  virtual std::string GetNomDocument(std::int32_t page, bool& nouveau) {
    nouveau = false;
    return {};
  }

  bool ResteAImprimer();
  // Paginates the printable: whether something was drawn.
  bool Paginer();

  void AppliquerMarges(TRect& r) const;
  void RetirerMarges(const TRect& r, bool horizontal, TRect& resultat, bool vertical) const;
  void DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir, std::uint8_t vertical,
                     std::uint8_t horizontal, std::string_view texte) const;
  void DessinerTexteAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                           std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                           std::string_view texte) const;
  void DessinerTexteVertical(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                             std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte) const;
  static void Reduire(TRect& r, double ratio);
  void SetHauteurLigneTexte(TBlocImpression& bloc, double ratio) const;

 protected:
  TPossede<TOptionsImprimable> options_;
};

class TRapport : public TObject {
  BV_CLASSE(TRapport)

 public:
  explicit TRapport(TContexteImpression& contexte);
  ~TRapport() override;

  TContexteImpression& Contexte;
  IProgressionImpression* Progression = nullptr;  // not owned; none: the progress does nothing

  TRapport& SetCible(TCibleRapport* cible, std::uint8_t numero);
  TCibleRapport* GetCible() const { return cible_; }
  std::uint8_t NumeroCible() const { return numeroCible_; }
  TOptionsRapport& Options() const { return *options_; }
  void SetOptions(TPossede<TOptionsRapport> options);

  void Preparer();
  [[nodiscard]] bool Executer();
  void TerminerCible();
  void Calculer();
  void Terminer();

  std::int32_t NombrePages() const { return static_cast<std::int32_t>(pages_.size()); }
  // From 1; none past the count.
  TPageEnregistree* GetPage(std::int32_t n) const;
  TCanevasImp* GetCanvas() const;
  void SetPagesAImprimer(std::int32_t premiere, std::int32_t derniere);
  TImprimable* GetImprimable(std::int32_t i) const;
  TImprimable* ImprimableCourant() const { return courant_; }
  std::int32_t NombreImprimables() const { return static_cast<std::int32_t>(imprimables_.size()); }

  virtual void Imprimer(bool premierSeulement);
  virtual void LireOptions(TProprietes& sac);
  [[nodiscard]] virtual bool EcrireOptions(TProprietes& sac);
  // Columns and rows of n copies on a sheet.
  virtual TTailleImp CalculerDisposition(std::int32_t n, bool paysage) const;
  // The counts of copies that fill their arrangement exactly.
  static const std::vector<std::int32_t>& NombresParPageExacts();
  // The options to the device and the paper size, ordered by the orientation.
  void AppliquerParametresCible();
  // White over the whole paper.
  void EffacerPage();
  // The context's clock, else the local time.
  TDateHeureImp MaintenantImp() const { return Contexte.Horloge ? Contexte.Horloge() : MaintenantLocalImp(); }

  // The run's converter; raises EExceptionImpression outside a run.
  const TConvertisseurUnitesImp& Convertisseur() const;

  // Block service.
  TBlocImpression* ReserverBloc(TTailleImp taille, const TGouttieres* gouttieres, bool nouvelleLigne);
  void LibererBloc(TBlocImpression*& bloc, bool restaurer);
  void ValiderHauteurBloc(const TBlocImpression& bloc);
  void CalculerTailleBloc(std::int32_t colonnes, std::int32_t lignes, TTailleImp& taille,
                          const TGouttieres* gouttieres) const;
  static void DiviserZone(std::int32_t colonnes, std::int32_t lignes, TTailleImp& taille, TTailleImp zone,
                          const TGouttieres* gouttieres, const TConvertisseurUnitesImp& c);
  bool BlocVerrouille() const { return verrouille_; }

  // Progress service.
  void InitialiserProgression(std::int32_t n);
  void AvancerProgression();
  void SetTexteProgression(const std::string& texte);
  void SetInfoProgression(const std::string& texte);
  void AfficherProgression();
  void MasquerProgression();

  // In the except part of a print command: whether the exception was handled.
  [[nodiscard]] bool TraiterException() const;

  // Geometry of the page being laid out.
  TPointImp Origine;
  TTailleImp Zone;
  std::int32_t TaillePapierX = 0, TaillePapierY = 0;  // tenths of a millimetre
  std::int32_t HauteurPied = 0;
  struct TCurseur {
    std::int32_t X = 0, HautLigne = 0, BasLigne = 0;
  };
  const TCurseur& Curseur() const { return curseur_; }
  void InitialiserCurseur();
  // Whether a block was placed on the page since its start.
  bool PageOccupee() const;

  // Pages.
  void AjouterPage();
  void NouvellePage(bool debut);
  void SupprimerDernierePage();
  void LibererPages(bool canevasSeuls);
  void FermerPages() { LibererPages(true); }
  // Whether the recorded pages are still open for drawing.
  bool PagesOuvertes() const { return pagesOuvertes_; }

  // Registration of printables (by their constructor and destruction).
  void AjouterImprimable(TImprimable* imprimable) { imprimables_.push_back(imprimable); }
  void RetirerImprimable(TImprimable* imprimable);

 protected:
  // The body of every page of a run: paper, device border, margins, header, footer and the
  // cell of a copy when several share a sheet.
  virtual void CalculerMiseEnPage();
  // A new page starts from the saved body (on a sub-page when copies share a sheet); the
  // current printable draws its own top lines.
  virtual void DebuterPage();
  // The finished page is registered in the target's documents and gets its header line,
  // footer lines and notice line; then its copies are laid on the sheet.
  virtual void TerminerPage();
  void ComposerFeuille();

 private:
  TPossede<TBlocImpression> bloc_;
  bool verrouille_ = false;
  std::vector<TImprimable*> imprimables_;  // not owned; freed at the end if still there
  TCibleRapport* cible_ = nullptr;        // not owned
  std::uint8_t numeroCible_ = 0;
  TGestionnaireExceptionImpression gestionnaire_;
  TPossede<TOptionsRapport> options_;
  TImprimable* courant_ = nullptr;
  std::vector<TPossede<TPageEnregistree>> pages_;
  bool pagesOuvertes_ = false;
  TPointImp origineSauvee_;
  TTailleImp zoneSauvee_;
  TCurseur curseur_, curseurSauve_{0, 0, -1};
  std::int32_t basLigneAvantBloc_ = 0;
  TPossede<TPageEnregistree> sousPage_;  // the copy being drawn when copies share a sheet
  bool sousPageOuverte_ = false;
  void DessinerEnTete();
  void DessinerPied();
};

}  // namespace brevanor
