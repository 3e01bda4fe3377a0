#include "model/courses/CopieCoursFusion.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/MultiBases.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

constexpr std::uint8_t copieOptionCalendriersClasses = 1;
constexpr std::uint8_t copiePhaseFusion = 1;
constexpr std::uint8_t copiePhaseConversion = 3;
constexpr std::uint32_t copiePlaceConseilAucune = 65535;

// The offset of the identifiers of the merge under way, per target base (used when the merge
// gives no course options).
using TExtensionCopie = TEtatsParBase<std::uint32_t>;
const char cleExtensionCopie = 0;

TOptionsFusionCours* copieOptions(TNetParametresFusion* parametres) {
  return dynamic_cast<TOptionsFusionCours*>(OptionsFusion(parametres));
}

bool copiePlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }
bool copieSubstitut(const TypeCours& c) {
  return c.StatutCours == SC_Remplacement || c.StatutCours == SC_Annule || c.StatutCours == SC_Permanence;
}

// A record of a kind of the source base as the target base's record: by the merge's
// correspondence, else found again by its ident; false when neither holds.
bool copieTraduire(TNetParametresFusion* parametres, const char* genre, std::uint32_t& numero) {
  TNetGenre* source = TableDuGenre(parametres->BaseSource, genre);
  TNetGenre* cible = TableDuGenre(parametres->BaseDestination, genre);
  if (source == nullptr || cible == nullptr) return false;
  std::uint32_t n = numero;
  if (parametres->Correspondances.TraduireNumeroFusion(n, source)) {
    numero = n;
    return true;
  }
  std::uint32_t ident = 0, trouve = 0;
  if (!source->IdentDeNumero(numero, ident) || !cible->NumeroDIdent(ident, trouve) || trouve == 0) return false;
  numero = trouve;
  return true;
}

// The resources of the source course whose calendars the merge looks at (groups, classes and
// class parts), as target records; those not carried over are left out.
std::vector<std::pair<std::uint8_t, std::uint32_t>> copieRessourcesCalendrier(TNetParametresFusion* parametres,
                                                                               std::uint32_t cours) {
  static constexpr const char* tables[] = {"", "GROUPE", "CLASSE", "PARTIEDECLASSE"};
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liste;
  for (std::uint8_t genre = 1; genre <= 3; ++genre)
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(parametres->BaseSource, cours, genre)) {
      TypeRelationCoursRessource a;
      if (!TRelationCoursRessource::Lire(parametres->BaseSource, r, a)) continue;
      std::uint32_t ressource = a.Ressource;
      if (copieTraduire(parametres, tables[genre], ressource)) liste.emplace_back(genre, ressource);
    }
  return liste;
}

// The calendar checks of a merge (phase 1) for a normal teaching course: false when one of
// its groups, classes or class parts has in the target a calendar other than the one wanted.
bool copieCalendriersAdmis(TNetParametresFusion* parametres, TOptionsFusionCours* options, std::uint32_t cours,
                           const TypeCours& article) {
  TNetBase* cible = parametres->BaseDestination;
  TypeDomaineHebdomadaire semaines;
  const bool surSemaines = FusionSurSemaines(parametres, &semaines);
  const bool parClasses =
      (parametres->Options & copieOptionCalendriersClasses) != 0 && TCalendrier::Nombre(cible) > 1;
  if (!surSemaines && !parClasses) return true;
  const auto ressources = copieRessourcesCalendrier(parametres, cours);
  const auto autre = [&](std::uint32_t voulu) {
    return std::any_of(ressources.begin(), ressources.end(), [&](const auto& r) {
      return TCalendrier::DeRessource(cible, r.first, r.second) != voulu;
    });
  };
  if (surSemaines && options != nullptr && autre(options->Calendrier)) {
    ++options->RefusCalendrierSemaines;
    return false;
  }
  if (parClasses && autre(article.Calendrier)) {
    if (options != nullptr) ++options->RefusCalendrierClasses;
    return false;
  }
  return true;
}

}  // namespace

TResultat* AvantCopieCoursFusion(TNetGenre* table, TNetGenre*, TNetParametresFusion* parametres) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  const std::uint32_t decalage = IdentifiantCoursMax(base);
  TExtensionCopie::Obtenir(*base->Contexte(), &cleExtensionCopie, base->GetNumero()) = decalage;
  if (TOptionsFusionCours* options = copieOptions(parametres)) options->DecalageIdentifiant = decalage;
  return nullptr;
}

TResultat* ApresCopieCoursFusion(TNetGenre* table, TNetParametresFusion*) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base != nullptr && base->Contexte() != nullptr)
    TExtensionCopie::Retirer(*base->Contexte(), &cleExtensionCopie, base->GetNumero());
  return nullptr;
}

TResultat* CopierCoursFusion(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* cible = table->GetBase();
  TNetBase* depuis = parametres->BaseSource;
  if (cible == nullptr || depuis == nullptr || cible->Contexte() == nullptr) return nullptr;
  TContexteApplication& contexte = *cible->Contexte();
  TOptionsFusionCours* options = copieOptions(parametres);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  TypeCours s;
  std::memcpy(&s, source, sizeof s);
  const std::int32_t baseSource = depuis->GetNumero(), baseCible = cible->GetNumero();
  const std::uint8_t phase = parametres->Genre;
  const bool normal = s.StatutCours == SC_EnseignementNormal;
  const bool fils = s.Parente == PC_CoursFils;
  const TGrilleSemaine grille = GrilleDeBase(cible);
  const auto versCible = [&](std::uint32_t pas) {
    return TOutilDuree::ConvertirPasEntreBases(contexte, static_cast<std::int32_t>(pas), baseSource, baseCible);
  };
  const auto dureeCible = [&](std::uint32_t duree) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int32_t>(versCible(duree), 1, std::max<std::int32_t>(1, static_cast<std::int32_t>(grille.PasParJour))));
  };

  // 1. Substitution courses only when asked.
  if (copieSubstitut(s) && (options == nullptr || !options->AvecSubstituts)) return nullptr;
  // 2. A child's father, in target steps.
  std::uint32_t dureePere = 0;
  if (normal && fils) {
    TypeCours pere;
    if (!TCours::Lire(depuis, s.CoursPere, pere)) return nullptr;
    dureePere = dureeCible(pere.Duree);
  }
  // 3. The references; one not carried over skips the course.
  TypeCours c = s;
  const TypeDomaineHebdomadaire touteLAnnee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeDomaineHebdomadaire semaines = touteLAnnee;
  const bool surSemaines = FusionSurSemaines(parametres, &semaines);
  struct TReference {
    std::uint32_t TypeCours::*Champ;
    const char* Genre;
    bool ZeroAdmis;
  };
  static constexpr TReference references[] = {
      {&TypeCours::LibelleCours, "LIBELLECOURS", true}, {&TypeCours::Matiere, "MATIERE", false},
      {&TypeCours::Discipline, "DISCIPLINE", false},    {&TypeCours::Site, "SITE", true},
      {&TypeCours::Ponderation, "PONDERATION", false},  {&TypeCours::Alternance, "ALTERNANCE", false},
      {&TypeCours::Modalite, "MODALITE", false},        {&TypeCours::Calendrier, "CALENDRIER", true},
      {&TypeCours::PresidentConseil, "PRESIDENTCONSEIL", true}};
  for (const TReference& r : references) {
    if (r.ZeroAdmis && c.*(r.Champ) == 0) continue;
    if (copieTraduire(parametres, r.Genre, c.*(r.Champ))) continue;
    // A subject of a course other than normal teaching may be missing, as in the base file.
    if (r.Champ == &TypeCours::Matiere && !normal && s.Matiere == 0) continue;
    if (r.Champ == &TypeCours::Alternance && surSemaines && !(semaines == touteLAnnee) &&
        TAlternance::NumeroVide(cible) != 0) {
      c.Alternance = TAlternance::NumeroVide(cible);
      continue;
    }
    return nullptr;
  }
  // 4. The calendars of the classes (a merge only; normal teaching only).
  if (phase == copiePhaseFusion && normal && !copieCalendriersAdmis(parametres, options, numeroSource, c))
    return nullptr;
  // 5. A council course of a council not selected (a merge only).
  if (phase == copiePhaseFusion && s.StatutCours == SC_ConseilDeClasse &&
      (options == nullptr || !options->ConseilSelectionne || !options->ConseilSelectionne(numeroSource)))
    return nullptr;
  // 6. The identifier after the target's.
  const std::uint32_t* decalageNote = TExtensionCopie::Trouver(contexte, &cleExtensionCopie, baseCible);
  const std::uint32_t decalage = decalageNote != nullptr ? *decalageNote : IdentifiantCoursMax(cible);
  c.IdentifiantCours = s.IdentifiantCours + decalage;
  // 7. Place, duration and state.
  bool souhaitee = false;
  std::uint32_t placeSouhaitee = TCours::NonPlace(cible);
  if (s.StatutCours == SC_ConseilDeClasse) {
    // A merge converts every placed council course; a conversion only those of councils
    // that are not in the options' list.
    const bool dansLaListe = options != nullptr && options->ConseilSelectionne && options->ConseilSelectionne(numeroSource);
    const bool phaseAdmise = phase == copiePhaseFusion || (phase == copiePhaseConversion && !dansLaListe);
    if (copiePlace(s) && phaseAdmise && options != nullptr && options->ConvertirConseil &&
        !options->ConvertirConseil(numeroSource, c)) {
      c.Place = copiePlaceConseilAucune;
      c.Etat = EC_EnEchec;
    }
  } else {
    c.DomaineCours = {};
    c.Duree = dureeCible(s.Duree);
    souhaitee = true;
    if (fils) {
      c.Etat = EC_NonPlace;
      c.Place = static_cast<std::uint32_t>(std::max<std::int32_t>(0, versCible(s.Place)));
      if (normal && c.Place + c.Duree > dureePere) {
        if (c.Place >= dureePere) return nullptr;
        c.Duree = dureePere - c.Place;
      }
      placeSouhaitee = c.Place;
    } else if (!copiePlace(s)) {
      c.Place = TCours::NonPlace(cible);
    } else {
      const std::uint32_t place =
          ConvertirPlaceEntreBases(contexte, s.Place, baseSource, baseCible, options != nullptr ? options->DecalageHeures : 0);
      const bool reelle = place < grille.PlacesParSemaine() && grille.PasParJour != 0;
      c.Etat = reelle && place % grille.PasParJour + c.Duree <= grille.PasParJour ? EC_NonPlace : EC_EnEchec;
      if (c.Periode == PS_SemaineA || c.Periode == PS_SemaineB) c.Periode = PS_SemaineQ;
      c.Place = TCours::NonPlace(cible);
      placeSouhaitee = reelle ? place : TCours::NonPlace(cible);
    }
  }
  // 8. The record to create.
  if (s.StatutCours != SC_ConseilDeClasse) c.EstExtrait = 1;
  if (normal && surSemaines) {
    c.DomainePotentiel = c.DomainePotentiel & semaines;
    if (options != nullptr) c.Calendrier = options->Calendrier;
    // The empty alternation of the target; a target without one keeps the course's own.
    if (!(semaines == touteLAnnee) && TAlternance::NumeroVide(cible) != 0) c.Alternance = TAlternance::NumeroVide(cible);
  }
  // The timetable access creates a child with its father only: the copied father's number,
  // which the access keeps aside (the record is written with CoursPere 0, then given it by the
  // course link it makes; the links merged after find it there).
  c.CoursPere = 0;
  if (fils) {
    std::uint32_t pere = s.CoursPere;
    if (!TraduireCoursFusion(parametres, pere)) return nullptr;
    c.CoursPere = pere;
  }
  if (copieSubstitut(s) && !DecalerDomaineFusion(parametres, c.DomainePotentiel)) return nullptr;
  c.Position = 0;
  c.Ident = 0;
  // 9. The creation, its correspondence noted.
  TPossede<TOrdreCreerCoursSurModele> ordre =
      CreerPossede<TOrdreCreerCoursSurModele>(&contexte, static_cast<std::uint32_t>(baseCible), c);
  TResultat* r = ordre->Executer();
  if ((r != nullptr && r->EstErreur()) || ordre->CoursCree == 0) return nullptr;
  const std::uint32_t nouveau = ordre->CoursCree;
  parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, nouveau);
  (void)table->AllerA(nouveau);
  if (souhaitee && options != nullptr)
    options->PlacesSouhaitees.push_back({nouveau, placeSouhaitee, s.Etat, s.Periode});
  return nullptr;
}

}  // namespace brevanor
