/*
 * Lists the people a section offers, judges a selection against the times of the selected
 * councils, and removes people. The time tests go council by council through
 * PresidentOccupeAuConseil and ParticipantOccupeAuConseil. A removal splits the selection with
 * PersonneEnUsage, reports those it keeps, asks about the rest, then sends one order chosen by
 * genre. Nothing is held between calls, so each answer is read again from the base.
 */
#include "meetings/ui/councils/models/EditeurPersonnesConseil.h"

#include <algorithm>

#include "containers/ArraysValeurs.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/EditionFicheConseils.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"

namespace brevanor {

namespace {

// A guardian for whom GetPrenom gives nothing takes the first names of his own record; with
// neither, the name stands alone without a trailing space.
std::string epcNom(TNetBase* base, std::uint8_t genre, std::uint32_t n) {
  std::string prenom = TParticipantConseil::GetPrenom(base, genre, n);
  TypeResponsable g;
  if (genre == GPC_ParentDEleve && prenom.empty() && TAccesResponsables::LireArticle(base, n, g))
    prenom = LireTexteCourt(&g.Prenoms);
  return TParticipantConseil::GetNom(base, genre, n) + (prenom.empty() ? "" : " " + prenom);
}

}  // namespace

std::vector<std::uint32_t> PersonnesDeRubrique(TNetBase* base, std::uint8_t genre, std::uint32_t classe) {
  std::vector<std::uint32_t> r;
  TNetGenre* t = TParticipantConseil::Table(base, genre);
  if (t == nullptr) return r;
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    // Students must be delegates and belong to classe; guardians need only the delegate mark, and
    // the other genres pass unfiltered. A student or guardian whose record cannot be read is left
    // out.
    if (genre == GPC_Eleve) {
      TypeEleve e;
      if (!TEleve::LireArticle(base, n, e) || e.EstDelegue == 0 || TRelationRessourceEleve::ClasseDEleve(base, n) != classe)
        continue;
    } else if (genre == GPC_ParentDEleve) {
      TypeResponsable g;
      if (!TAccesResponsables::LireArticle(base, n, g) || g.EstDelegue == 0) continue;
    }
    r.push_back(n);
  }
  return r;
}

bool PersonneOccupee(TNetBase* base, std::uint8_t genre, std::uint32_t personne,
                     const std::vector<std::uint32_t>& conseils) {
  return std::any_of(conseils.begin(), conseils.end(), [&](std::uint32_t c) {
    return genre == GPC_President ? PresidentOccupeAuConseil(base, c, personne)
                                  : ParticipantOccupeAuConseil(base, c, genre, personne);
  });
}

bool ChoixValidable(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& choisis,
                    const std::vector<std::uint32_t>& conseils, bool consultation) {
  if (choisis.empty()) return false;
  // Only the first president chosen is tested, as ModifierRubriqueConseils applies only that one.
  // Consultation blocks this genre alone.
  if (genre == GPC_President)
    return !consultation && !PersonneOccupee(base, genre, choisis.front(), conseils);
  if (genre == GPC_Autre) return true;
  // One free pair is enough because ModifierConvocationConseil skips busy councils one by one:
  // with two students and three councils, one student free in one council makes the choice valid.
  return std::any_of(choisis.begin(), choisis.end(), [&](std::uint32_t p) {
    return std::any_of(conseils.begin(), conseils.end(),
                       [&](std::uint32_t c) { return !ParticipantOccupeAuConseil(base, c, genre, p); });
  });
}

// The lookup takes no list of councils, so a use outside the selected ones also keeps the person.
bool PersonneEnUsage(TNetBase* base, std::uint8_t genre, std::uint32_t personne) {
  if (genre == GPC_President) return !TPresidentsConseil::CoursPresides(base, personne).empty();
  return !TConvocationConseil::DeParticipant(base, genre, personne).empty();
}

TRetraitPersonnes RetirerPersonnesConseil(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& choisis,
                                          IServicesEditionFicheConseils& services) {
  TRetraitPersonnes r;
  std::vector<std::uint32_t> libres;
  for (const std::uint32_t p : choisis) (PersonneEnUsage(base, genre, p) ? r.EnUsage : libres).push_back(p);
  if (!r.EnUsage.empty()) {
    std::string noms;
    for (const std::uint32_t p : r.EnUsage) noms += (noms.empty() ? "" : ", ") + epcNom(base, genre, p);
    std::string texte = TraduireOuCle("FicEdPrsSupImpossible") + " ";
    if (choisis.size() == 1)
      texte += noms + " " + TraduireOuCle("FicEdPrsEstOccupe");
    else
      texte += TraduireOuCle(libres.empty() ? "FicEdPrsTousLesParticipantsOccupes" : "FicEdPrsCertainsParticipantsOccupes") +
               " (" + noms + ")";
    services.Message(texte);
  }
  if (libres.empty()) return r;
  // A lone person is named and a wholly free selection is asked about as such. With 3 chosen and 1
  // in use, the message above has named that one and the question covers the other 2.
  const std::string question =
      libres.size() == 1 && choisis.size() == 1
          ? TraduireOuCle("FicEdPrsVoulezVousSupp") + " " + epcNom(base, genre, libres.front()) + " ?"
          : TraduireOuCle(r.EnUsage.empty() ? "FicEdPrsVoulezVousSuppSelection" : "FicEdPrsVoulezVousSuppLesAutres");
  if (!services.Confirmer(question)) return r;
  TResultatParCode* refus = nullptr;
  bool fait = false;
  if (genre == GPC_Eleve) {
    TArrayOfNumero eleves;
    for (const std::uint32_t p : libres) (void)eleves.Ajouter(p);
    fait = TEleve::ChangerStatutDelegueTableau(base, &eleves, false, false, true, &refus);
  } else if (genre == GPC_ParentDEleve) {
    TArrayOfNumero g;
    for (const std::uint32_t p : libres) (void)g.Ajouter(p);
    fait = ChangerStatutDelegueTableauResponsables(base, &g, false, false, true, &refus);
  } else if (genre == GPC_Autre) {
    fait = SupprimerTableauAutresParticipantsConseil(base, libres, &refus, 0);
  } else {
    fait = SupprimerTableauDePresidentsConseil(base, libres, &refus);
  }
  // One order covers all of libres, so Retires receives the full list or stays empty. The
  // refusal's text is read before refus is deleted.
  if (fait) r.Retires = libres;
  else services.Message(refus != nullptr ? refus->Message() : TraduireOuCle("FicEdPrsNomDansLste"));
  delete refus;
  return r;
}

}  // namespace brevanor
