#pragma once
// The editing of the MEF detail rows: the headcount, the pupils per group, the GEP split hours,
// the row's activation and its sub-services. Each edit works on every relation of the row
// through the relation orders, in one base transaction: a refusal undoes the whole edit, beeps
// and shows the order's message. In consultation nothing is edited.
#include <array>
#include <cstdint>
#include <string>

#include "forecast/windows/models/LignesDetailMEF.h"
#include "forecast/windows/models/ListeMEFPrevision.h"

namespace brevanor {

// What the editing asks of its window and dialogs (defaults: cancelled, Yes).
struct IServicesDetailMEF : IServicesListeMEF {
  // The duration chooser titled by the key: the chosen number of grid steps, -1 when cancelled.
  virtual std::int32_t ChoisirPas(const char* titre, std::int32_t courant) {
    (void)titre, (void)courant;
    return -1;
  }
  // The removal question with its choice of every MEF (in: the last choice); true on Yes.
  virtual bool ConfirmerSuppressionInutilises(bool& tousLesMEFs) {
    (void)tousLesMEFs;
    return true;
  }
  // The administration base's name (the questions name it).
  virtual std::string NomBaseAdministrative() { return "GEP"; }
  // The weighting chooser: true with a weighting chosen (0: none).
  virtual bool ChoisirPonderation(std::uint32_t& ponderation) {
    (void)ponderation;
    return false;
  }
  // The subject chooser (one subject), the discipline chooser and the election-mode chooser
  // (codes 0 to 5): true with a value chosen.
  virtual bool ChoisirMatiere(std::uint32_t& matiere) {
    (void)matiere;
    return false;
  }
  virtual bool ChoisirDiscipline(std::uint32_t& discipline) {
    (void)discipline;
    return false;
  }
  virtual bool ChoisirModalite(std::uint32_t& modalite) {
    (void)modalite;
    return false;
  }
  // The question with two exclusive choices (in: the one checked first; out: the one chosen);
  // true on Yes.
  // The column options' dialog (in: the options; out: those chosen); true on OK.
  virtual bool ChoisirColonnes(std::uint8_t& options) {
    (void)options;
    return false;
  }
  virtual bool ConfirmerDeuxChoix(const std::string& texte, const std::string& premier, const std::string& second,
                                  bool& premierChoisi) {
    (void)texte, (void)premier, (void)second, (void)premierChoisi;
    return true;
  }
};

// The detail's column options, byte 1 of the base's forecast preferences written whole: bit 0
// hides the weighting, bit 1 the election mode, bit 2 the three GEP columns.
inline constexpr std::uint8_t MasquerPonderationDetail = 1, MasquerModaliteDetail = 2, MasquerGEPDetail = 4;
std::uint8_t OptionsColonnesDetailMEF(TNetBase* base);
// The columns shown with those options.
std::array<bool, NombreColonnesDetailMEF> ColonnesVisiblesDetailMEF(std::uint8_t options);

class TEditionDetailMEF {
 public:
  TEditionDetailMEF(TNetBase* base, IServicesDetailMEF* services);
  bool Consultation();
  // The administration base's name (the GEP columns' group title).
  std::string NomAdministration() { return Servir().NomBaseAdministrative(); }

  // Each answers whether the base changed (the window then rebuilds its rows).
  // The headcount: only on a row of one MEF; an empty entry left by a click elsewhere is
  // abandoned.
  bool EditerEffectif(const TLigneDetailMEF& ligne, const TSaisieCellule& saisie);
  // The pupils per group: an empty entry stores 0.
  bool EditerEffectifParGroupe(const TLigneDetailMEF& ligne, const TSaisieCellule& saisie);
  // The GEP split hours from the duration chooser (current: the row's split).
  bool ChoisirDureeDedoubleeGEP(const TLigneDetailMEF& ligne);
  // The weighting, the election mode and the discipline from their choosers, on every relation
  // of the row; after a weighting or election-mode change the row's structures follow (a
  // structure matching the relation again is rejoined, else the relation's own one changes).
  bool ChoisirPonderation(const TLigneDetailMEF& ligne);
  bool ChoisirModalite(const TLigneDetailMEF& ligne);
  bool ChoisirDiscipline(const TLigneDetailMEF& ligne);
  // The subject chooser: on the creation row (no row) a relation of that subject made for every
  // MEF of the detail; on a sub-service row (even switched off) its subject changed, its
  // structures following. Other rows take no subject.
  bool ChoisirMatiere(const TLigneDetailMEF* ligne);
  // An establishment duration of the kind (0 class, 1 split, 2 reduced) from the duration
  // chooser: the order alone, which keeps the structures in step.
  bool ChoisirDureeEtablissement(const TLigneDetailMEF& ligne, std::uint8_t genre);
  // The GEP class hours (current: the row's maximum).
  bool ChoisirDureeClasseGEP(const TLigneDetailMEF& ligne);
  // The GEP minimum then maximum; a maximum below the minimum is reported and nothing changes.
  bool ChoisirDureesMinMaxGEP(const TLigneDetailMEF& ligne);
  // The row's relations (daughters with their mother) deleted after the question: a row made by
  // hand asks plainly, another names the administration base its hours came from.
  bool SupprimerLigne(const TLigneDetailMEF& ligne);
  // The switched-off services removed, of the detail's MEF or of every MEF of the base as the
  // question's choice says (kept for the next time), all in one transaction.
  bool SupprimerServicesInutilises();

  // The question shown only when the confirmations are on.
  bool AfficherConfirmations = true;

  // The row's services switched on when it is off, off when it is on (daughters with their
  // mother); also on rows with sub-services, never on a sub-service row.
  bool BasculerActivation(const TLigneDetailMEF& ligne);
  // A service without sub-services split into two, one with sub-services given one more.
  bool CreerSousServices(const TLigneDetailMEF& ligne);
  // The column options from their dialog, written only when they change (the other bits of the
  // preferences kept); true when they changed.
  bool ParametrerColonnes();
  // Every service of the detail's MEF switched on or off: all on asks to switch them off, all
  // off to switch them on (when the confirmations are on), a mix asks which (on first).
  bool BasculerActivationGenerale();

 private:
  IServicesDetailMEF& Servir() { return Services != nullptr ? *Services : Defaut; }
  // The rows the ordinary editors accept: not in consultation, a relation row, active, without
  // sub-services.
  bool Modifiable(const TLigneDetailMEF& ligne);
  bool Appliquer(const std::function<bool(TResultatParCode**)>& travail);
  // Each relation of the row given to the procedure in one transaction; signalled when done.
  bool SurChaqueRelation(const TLigneDetailMEF& ligne,
                         const std::function<bool(std::uint32_t, TResultatParCode**)>& procedure);
  // The field order with the value on every relation of the row, then, when asked, the
  // structures of each duration kind the relation has hours of brought in step by the procedure.
  bool ChampEtStructures(const TLigneDetailMEF& ligne, const char* ordre, std::uint32_t valeur,
                         bool (*structures)(TNetBase*, std::uint8_t, TResultatParCode**));
  std::int32_t Pas(double duree);
  double Duree(std::int32_t pas);

  TNetBase* Base;
  IServicesDetailMEF* Services;
  IServicesDetailMEF Defaut;
};

}  // namespace brevanor
