// The service preparation's edits over the forecast orders.
#include "forecast/windows/models/EditionPreparation.h"

#include <algorithm>

#include "core/objects/Duree.h"
#include "forecast/windows/models/DistributionPrevision.h"
#include "kernel/Traduire.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/AlignementsServices.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "ui/coursedialogs/models/ServicesActivationPrevisionBase.h"

namespace brevanor {

namespace {

// Turns the user's actions on rows of the service preparation list into forecast orders. Most
// editing methods check consultation mode and the kind of row first, put their questions or
// choosers next, and send orders last through Appliquer, so a cancel leaves the base untouched.
// TransformerCours differs: it writes through DistribuerService while its dialog is still open.
// The result pointer r travels from Appliquer down to the helpers that run orders, which lets a
// refusing order's message reach the user. A course is replaced by deleting the old one before the
// new one is created from the durations.
bool epPositive(double d) { return TDuree::Superieur(TDuree(d), 0.0); }

// Number 0 fails without reading the base, so callers can pass a row's first service unchecked; on
// failure the caller must not rely on s.
bool epLire(TNetBase* base, std::uint32_t service, TypeServicePrevisionnel& s) {
  return service != 0 && LireServicePrevisionnel(base, service, s);
}

// Goes from the service's subject alignment to the alignment that holds it. The callers take 0 to
// mean a service outside any alignment.
std::uint32_t epAlignement(TNetBase* base, const TypeServicePrevisionnel& s) {
  return s.AlignementMatierePrevisionnel != 0 ? AlignementDeAlignementMatiere(base, s.AlignementMatierePrevisionnel) : 0;
}

// The course of (service, alignment) deleted when there is one.
bool epSupprimerCours(TNetBase* base, std::uint32_t service, std::uint32_t alignement, TResultatParCode** r) {
  // Having no course counts as success, so a caller can chain deletion and creation with && for a
  // service that had none. The pair is passed as (service, 0) for a lone service and as (0,
  // alignment) for an aligned one.
  const std::uint32_t cours = ChercherCoursPrevisionnel(base, service, alignement);
  return cours == 0 || ExecuterSurTableauGenre(GenreCoursPrevisionnel, base, "TOrdreSupprimerTableauDeCoursPrevisionnels",
                                               {cours}, r, 0);
}

// The course of the service made from its durations (in the alignment when given).
bool epCreerCours(TNetBase* base, std::uint32_t service, std::uint32_t alignement, TResultatParCode** r) {
  // A null order returns false and leaves r alone; Appliquer then undoes the work and shows an
  // empty message.
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, base, "TOrdreCreerCoursPrevisionnelPourService", 0);
  if (o == nullptr) return false;
  o->SetCardinal(0, service);
  o->SetCardinal(1, alignement);
  return ExecuterCreationGenre(o, r);
}

// An empty list succeeds without sending an order. EditerPonderation relies on this for a daughter
// that has no alignment.
bool epModifierPonderation(TNetBase* base, const std::vector<std::uint32_t>& services, std::uint32_t ponderation,
                           TResultatParCode** r) {
  return services.empty() ||
         ExecuterSurTableauGenre(GenreServicePrevisionnel, base, "TOrdreModifierPonderationTableauServicesPrevisionnels",
                                 services, r, 0, [ponderation](TOrdreDBReseauModal* o) { o->SetCardinal(0, ponderation); });
}

}  // namespace

TEditionPreparation::TEditionPreparation(TNetBase* base, IServicesPreparation* services)
    : Base(base), Services(services) {}

// A missing base counts as consultation. The public methods test this before reading services,
// which is what lets them use Base without a null check of their own.
bool TEditionPreparation::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Servir().ConsultationSeule();
}

bool TEditionPreparation::Appliquer(const std::function<bool(TResultatParCode**)>& travail) {
  TResultatParCode* r = nullptr;
  // One false from travail makes the whole action fail, so an order refused on the third service
  // also undoes the first two.
  const bool fait = EssayerDansTransaction(Base, [&] { return travail(&r); });
  if (!fait) {
    Servir().Bip();
    Servir().Information(r != nullptr ? r->Message() : std::string());
  }
  // The result is released after its message has been read, and on success too, since r may have
  // been filled there as well.
  if (r != nullptr) Liberer(r);
  if (fait) Servir().SignalerModification();
  return fait;
}

TSelectionPreparation TEditionPreparation::Selectionner(const std::vector<const TLignePreparation*>& lignes) {
  TSelectionPreparation s;
  for (const TLignePreparation* l : lignes) {
    // One unsuitable row empties the whole selection instead of being left out. A mother row alone
    // hands on its services; the same mother with one daughter row gives Vider true and no
    // services.
    if (l == nullptr || !l->Actif || l->EstEntete() || (l->EstMere() && lignes.size() > 1)) {
      s.Vider = true;
      s.Services.clear();
      break;
    }
    s.Services.insert(l->Services.begin(), l->Services.end());
  }
  return s;
}

TBoutonsPreparation TEditionPreparation::Boutons(const std::vector<const TLignePreparation*>& lignes) {
  TBoutonsPreparation b;
  TypeServicePrevisionnel s;
  // The order of the tests matters: the size is checked before front(), and Consultation() before
  // the read because it also covers a null base.
  if (lignes.size() != 1 || lignes.front() == nullptr || Consultation() || !epLire(Base, lignes.front()->PremierService(), s))
    return b;
  // The two buttons exclude each other: an active mother can receive daughters, and a daughter can
  // be deleted whether or not it is switched off.
  b.Creer = s.EstPere != 0 && s.Desactive == 0;
  b.Supprimer = s.EstPere == 0;
  return b;
}

bool TEditionPreparation::SuppressionPermise(const std::vector<const TLignePreparation*>& lignes) {
  return Boutons(lignes).Supprimer;
}

bool TEditionPreparation::BasculerActivation(const TLignePreparation& ligne) {
  if (Consultation() || ligne.EstEntete()) return false;
  // The target state, not the present one. It comes from the row, while the loop below compares it
  // with the stored state of each service.
  const bool actif = !ligne.Actif;
  const std::vector<std::uint32_t> services(ligne.Services.begin(), ligne.Services.end());
  TServicesActivationPrevisionBase prevision(Base);
  // The confirmation covers the full list, including services the loop will skip, and it comes
  // before the transaction so that no question is asked while one is open.
  if (!ConfirmerActivationServices(prevision, Servir(), services, actif)) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t n : services) {
      TypeServicePrevisionnel s;
      // Only the mothers whose state differs change; their daughters follow them.
      if (!epLire(Base, n, s) || s.EstPere == 0 || (s.Desactive == 0) == actif) continue;
      // The order takes the switched-off flag, hence the inversion: switching on has actif true
      // and sends false.
      if (!ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreModifierDesactiveServicePrevisionnel", n, r, 0,
                                   [actif](TOrdreDBReseauModal* o) { o->SetBooleen(0, !actif); }))
        return false;
    }
    return true;
  });
}

bool TEditionPreparation::CreerFilles(const TLignePreparation& ligne) {
  if (Consultation() || ligne.EstEntete()) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t n : ligne.Services) {
      TypeServicePrevisionnel s;
      if (!epLire(Base, n, s)) continue;
      // The whole-class duration is the fallback, taken even when it is zero. With split 0,
      // reduced 1.5 and whole class 3, the daughter gets 1.5 and the reduced kind.
      std::int32_t genre = GenreDureeClasse;
      double duree = s.DureeClasse;
      if (epPositive(s.DureeDedoublee)) {
        genre = GenreDureeDedoublee, duree = s.DureeDedoublee;
      } else if (epPositive(s.DureeReduite)) {
        genre = GenreDureeReduite, duree = s.DureeReduite;
      }
      TOrdreDBReseauModal* o =
          OrdreGenreDeBase(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevFilsEnGroupe", 0);
      if (o == nullptr) return false;
      // Parameter 0 is the mother. The daughter takes its headcount and mode from her, with the
      // duration and its kind chosen above.
      o->SetCardinal(0, n);
      o->SetDuree(1, TypeDureeStockee::VersStockee(TDuree(duree)));
      o->SetCardinal(2, s.Effectif);
      o->SetCardinal(3, s.Modalite);
      o->SetEntier(4, genre);
      if (!ExecuterCreationGenre(o, r)) return false;
      // The daughter's number is the current record of the service table right after the creation,
      // so it must be read before other work can move that record.
      const std::uint32_t fille = NumeroCourantGenre(GenreServicePrevisionnel, Base);
      // Both calls use alignment 0: the mother's own course goes first, then the daughter gets one
      // built from the duration just stored.
      if (!epSupprimerCours(Base, n, 0, r) || !epCreerCours(Base, fille, 0, r)) return false;
    }
    return true;
  });
}

bool TEditionPreparation::SupprimerFilles(const TLignePreparation& ligne) {
  TypeServicePrevisionnel premier;
  // Only the row's first service is checked for being a daughter, and this happens before the
  // question is put.
  if (Consultation() || ligne.EstEntete() || !epLire(Base, ligne.PremierService(), premier) || premier.EstPere != 0)
    return false;
  if (!Servir().Demander({}, TraduireOuCle("FicAffPreparationServiceConfirmSuppressionSousService"))) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t n : ligne.Services) {
      // A service already gone is skipped, so it does not make the whole deletion fail.
      if (!ExisteServicePrevisionnel(Base, n)) continue;
      if (!ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreSupprimerServicePrevisionnel", n, r, 0,
                                   [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); }))
        return false;
    }
    return true;
  });
}

bool TEditionPreparation::ChangerDuree(std::uint32_t service, std::uint8_t colonne, double duree, TResultatParCode** r) {
  TypeServicePrevisionnel s;
  // An unreadable service answers true, which lets the loop in EditerDuree go on to the next one.
  if (!epLire(Base, service, s)) return true;
  // Taken from the service as it stood before the duration change, so the course replaced below is
  // that of its previous alignment.
  const std::uint32_t alignement = epAlignement(Base, s);
  // The last branch takes whatever is neither whole class nor reduced; EditerDuree has already
  // limited the column to the three durations.
  const bool change = colonne == ColPrepDureeClasse    ? PasserServiceEnDureeClasseEntiere(Base, service, duree, r)
                      : colonne == ColPrepDureeReduite ? PasserServiceEnDureeReduite(Base, service, duree, r)
                                                       : PasserServiceEnDureeDedoublee(Base, service, duree, r);
  if (!change) return false;
  if (alignement == 0) return epSupprimerCours(Base, service, 0, r) && epCreerCours(Base, service, 0, r);
  // An aligned service shares its course with the alignment, so the old one is searched by
  // alignment with service 0, and the new one is built from this service inside that alignment.
  return epSupprimerCours(Base, 0, alignement, r) && epCreerCours(Base, service, alignement, r);
}

bool TEditionPreparation::EditerDuree(const TLignePreparation& ligne, std::uint8_t colonne) {
  if (colonne != ColPrepDureeClasse && colonne != ColPrepDureeReduite && colonne != ColPrepDureeDedoublee) return false;
  if (Consultation() || ligne.EstEntete() || ligne.EstPere || !ligne.Actif) return false;
  TypeServicePrevisionnel premier;
  // The context is needed by both grid conversions below, so a base without one stops here.
  if (!epLire(Base, ligne.PremierService(), premier) || Base->Contexte() == nullptr) return false;
  const double actuelle = colonne == ColPrepDureeClasse    ? premier.DureeClasse
                          : colonne == ColPrepDureeReduite ? premier.DureeReduite
                                                           : premier.DureeDedoublee;
  // The chooser works in grid steps: the first service's duration is converted to steps, and the
  // chosen count is converted back. That one duration is then written to the retained services.
  const std::int32_t pas = Servir().ChoisirPas(TOutilDuree::DureeVersPas(*Base->Contexte(), TDuree(actuelle)));
  if (pas < 0) return false;
  const double duree = TOutilDuree::PasVersDuree(*Base->Contexte(), pas).Valeur();
  const std::string question = TraduireOuCle("FicServiceClassePRVAttentionDuree");
  std::vector<std::uint32_t> retenus;
  bool aligne = false;
  // Take services 3, 5 and 8, with 5 and 8 aligned. In the split column two questions are asked,
  // and a No for 5 keeps 3 and 8. In the whole-class column one question follows the loop, and a
  // No abandons all three.
  for (const std::uint32_t n : ligne.Services) {
    TypeServicePrevisionnel s;
    if (!epLire(Base, n, s)) continue;
    if (s.AlignementMatierePrevisionnel == 0) {
      retenus.push_back(n);
    } else if (colonne == ColPrepDureeClasse) {
      aligne = true;
      retenus.push_back(n);
    } else if (Servir().Demander({}, question)) {
      retenus.push_back(n);
    }
  }
  // The whole-class duration asks once, before anything changes.
  if (aligne && !Servir().Demander({}, question)) return false;
  // With nothing retained there is no transaction, so the base is not marked as modified.
  if (retenus.empty()) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t n : retenus)
      if (!ChangerDuree(n, colonne, duree, r)) return false;
    return true;
  });
}

bool TEditionPreparation::EditerPonderation(const TLignePreparation& ligne) {
  // A mother without daughters is accepted here, unlike in EditerDuree, which refuses mothers
  // outright.
  if (Consultation() || ligne.EstEntete() || !ligne.Actif || (ligne.EstPere && ligne.NombreDeFils > 0)) return false;
  std::uint32_t w = 0;
  if (!Servir().ChoisirPonderation(w) || w == 0) return false;
  TServicesActivationPrevisionBase prevision(Base);
  const std::string question = TraduireOuCle("FicServiceClassePRVAttentionPonderartion");
  std::vector<std::uint32_t> retenus;
  for (const std::uint32_t n : ligne.Services)
    if (ConfirmerSiServiceDansAlignement(prevision, Servir(), n, question)) retenus.push_back(n);
  if (retenus.empty()) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t n : retenus) {
      TypeServicePrevisionnel s;
      if (!epLire(Base, n, s)) continue;
      const std::uint32_t alignement = epAlignement(Base, s);
      const std::vector<std::uint32_t> aligne =
          alignement != 0 ? ServicesDeAlignement(Base, alignement) : std::vector<std::uint32_t>{};
      // A mother passes the weighting to the daughters that shared her old one. If she has 2 and
      // her daughters 2, 2 and 3, the first two follow and the third keeps 3. The comparison uses
      // the copy in s, read before this service's changes.
      if (s.EstPere != 0) {
        for (const std::uint32_t f : ServicesPrevisionnelsFils(Base, n)) {
          TypeServicePrevisionnel fille;
          if (!epLire(Base, f, fille) || fille.Ponderation != s.Ponderation) continue;
          // The daughter comes first, then the mother's aligned services; skipping f keeps it from
          // being listed twice.
          std::vector<std::uint32_t> liste{f};
          for (const std::uint32_t a : aligne)
            if (a != f) liste.push_back(a);
          if (!epModifierPonderation(Base, liste, w, r)) return false;
        }
      } else if (!epModifierPonderation(Base, aligne, w, r)) {
        return false;
      }
      // The service itself comes last in both cases. If the alignment's list already held it, it
      // receives the same value again.
      if (!epModifierPonderation(Base, {n}, w, r)) return false;
    }
    return true;
  });
}

bool TEditionPreparation::TransformationPermise(const TLignePreparation& ligne) {
  TypeServicePrevisionnel s;
  return !Consultation() && !ligne.EstEntete() && epLire(Base, ligne.PremierService(), s) && s.Desactive == 0 &&
         (s.EstPere == 0 || s.NombreDeFils == 0);
}

bool TEditionPreparation::TransformerCours(const TLignePreparation& ligne, const std::set<std::uint32_t>& selection) {
  if (!TransformationPermise(ligne)) return false;
  const std::uint32_t s = ligne.PremierService();
  TPrevisionDistributionBase prevision(Base);
  TTableTransformation table = TableTransformationParDefaut();
  std::set<std::size_t> dedoublees;
  TDistributionService distribution{};
  // Without a distribution to read, the dialog starts from the default table and no split lines.
  if (prevision.LireDistribution(s, distribution)) ChargerTableTransformation(table, dedoublees, distribution);
  TModeleTransformation modele(table, prevision.PasParJour(), prevision.Durees(s), dedoublees);
  const std::set<std::uint32_t>& services = selection.empty() ? ligne.Services : selection;
  const std::vector<std::uint32_t> liste(services.begin(), services.end());
  bool fait = false;
  // The callback reads table and modele by reference when the button is pressed, so it writes what
  // they hold then. A failed attempt answers false and leaves the dialog open for another try;
  // fait keeps the outcome of the last attempt.
  Servir().DialogueTransformation(modele, [&] {
    const TResultatDistribution r =
        DistribuerService(Base, prevision, liste, false, table, modele.LignesDedoublees());
    fait = r == TResultatDistribution::Faite;
    if (!fait) {
      Servir().Bip();
      // A result without a message key gives the beep alone.
      if (const std::string cle = CleResultatDistribution(r); !cle.empty()) Servir().Information(TraduireOuCle(cle));
    }
    return fait;
  });
  // This path does not go through Appliquer, so the modification has to be signalled here.
  if (fait) Servir().SignalerModification();
  return fait;
}

}  // namespace brevanor
