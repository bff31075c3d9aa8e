"""The sample check on a small event: quiet when it holds together, and one
fault per kind of break."""

import copy
import json
import tempfile
import unittest
from pathlib import Path

import samplecheck

DETAILS = "com.kestrova.proxy.flashproxy.features.location.pub.LocationDetailsFDTO"
LIVE_STATE = "com.kestrova.proxy.flashproxy.features.event.pub.LiveStateFDTO"
FILE = "com.kestrova.proxy.flashproxy.features.files.pub.FileFDTO"
DECK = "com.kestrova.proxy.flashproxy.features.slideshow.pub.SlideshowFDTO"
DECK_ID = "com.kestrova.proxy.flashproxy.features.slideshow.pub.SlideshowIdFDTO"
SLIDE = "com.kestrova.proxy.flashproxy.features.slideshow.pub.SlideFDTO"
SLIDE_MARK = "com.kestrova.proxy.flashproxy.features.broadcast.pub.SlideTimelineMarkFDTO"
BRANDING = "com.kestrova.proxy.flashproxy.features.exhibition.pub.TrovBrandingAndTOUConfigFDTO"
MESSAGE = "com.kestrova.proxy.flashproxy.features.messageboard.pub.MessageFDTO"
USER_INFO = "com.kestrova.proxy.flashproxy.features.user.pub.UserInfoFDTO"
SESSION = "com.kestrova.proxy.flashproxy.features.visit.pub.UserSessionFDTO"
SUGGESTION = "com.kestrova.proxy.flashproxy.features.user.pub.UserQuickSearchResultFDTO"
TEXT = "com.kestrova.proxy.flashproxy.infra.data.MultilingualTextFDTO"
POLL = "com.kestrova.proxy.flashproxy.features.poll.pub.PollQuestionFDTO"
POLL_ANSWER = "com.kestrova.proxy.flashproxy.features.poll.pub.PollAnswerFDTO"
POLL_MARK = "com.kestrova.proxy.flashproxy.features.broadcast.pub.PollTimelineMarkFDTO"
COURSE_STATE = "com.kestrova.proxy.flashproxy.features.course.pub.StudentCourseStateFDTO"
ASSET_ACTIVITY = "com.kestrova.proxy.flashproxy.features.course.pub.AssetActivityFDTO"
VIDEO = "com.kestrova.proxy.flashproxy.features.video.pub.VideoFDTO"
QUIZ = "com.kestrova.proxy.flashproxy.features.course.pub.QuizActivityFDTO"
FORM = "com.kestrova.proxy.flashproxy.features.exhibition.pub.RegFormFDTO"
FIELD = "com.kestrova.proxy.flashproxy.features.exhibition.pub.FormFieldFDTO"
OPTION = "com.kestrova.proxy.flashproxy.features.exhibition.pub.FieldOptionFDTO"
# The pushes the client hears, as the services' tables name them.
HEARD = {("MessageBoardServiceInterface", "ShowMessage"): ("MessageFDTO", {"MessageFDTO"}),
         ("BroadcastServiceInterface", "CuePoint"): None,
         ("SlideshowServiceInterface", "AddSlideshow"): ("SlideshowFDTO", {"SlideshowFDTO"})}


def name(text):
    return {"displayName": text}


def deck(number, slides):
    return {"$alias": DECK, "id": {"$alias": DECK_ID, "id": number},
            "slides": [{"$alias": SLIDE, "id": {"$alias": DECK_ID, "id": number}, "slideIndex": i}
                       for i in range(slides)]}


def event():
    """A venue of a lounge and a live webcast with a deck of two slides, a
    catalogue of it and an upcoming broadcast, and a picture; an exhibition
    hall linking its one booth (with social links), found by its name too;
    the branding with its picture, a people search finding the visitor the
    panels list, a
    webcast file and the briefcase's conversations, one unread; a visitor and
    a suggested person with their profiles; an agenda of
    two days; an English dictionary and a German one with the captions a
    switch of language shows; a poll with its answers; a course opening on
    its own state, with a video activity; a quiz whose answer marks the
    attendee's choices; pushes of an announcement, of a slide of the
    webcast's deck, of another deck and of the poll's cue point."""
    return {
        "records": {
            "venue": {"entryPK": "HALL_1", "locationType": "MAIN_HALL", "name": name("Hall"), "children": [
                {"entryPK": "LOUNGE(1,4,0)", "locationType": "LOUNGE", "name": name("Lounge"), "children": []},
                {"entryPK": "LIVE_WEBCAST(1,5,345)", "locationType": "LIVE_WEBCAST", "name": name("Keynote")},
            ]},
            "hall": {"locationDetails": {"$alias": DETAILS, "localtionPK": "HALL_1", "name": name("Hall")},
                     "hallLinks": [{"webcastPK": "LIVE_WEBCAST(1,5,345)", "name": name("Keynote")},
                                   {"webcastPK": "LIVE_WEBCAST(1,9,348)", "locationType": "LIVE_WEBCAST",
                                    "webcastStatus": "NOT_STARTED", "name": name("Roadmap"),
                                    "schedule": {"startTime": {"dateDisplayName": {"$date": {
                                        "days": 1, "at": "16:00", "format": "d MMM yyyy, HH:mm"}}}}}],
                     "templateUrl": "templates/hall.jpg"},
            "lounge": {"locationDetails": {"$alias": DETAILS, "localtionPK": "LOUNGE(1,4,0)", "name": name("Lounge")},
                       "link": {"locationPK": "LIVE_WEBCAST(1,5,345)"}},
            "keynote": {"locationDetails": {"$alias": DETAILS, "localtionPK": "LIVE_WEBCAST(1,5,345)",
                                            "name": name("Keynote")},
                        "liveState": {"$alias": LIVE_STATE, "cdnType": "DIRECT",
                                      "mediaUrl": "${rtmp}/live/_definst_/sample"},
                        "clip": "${base}/static/webcasts/ondemand.mp4",
                        "runtimeState": {"webcastPK": "WEBCAST_345"},
                        "slideshows": [{"$ref": "deck"}],
                        "webcastFiles": [{"$ref": "handout"}]},
            "handout": {"$alias": FILE, "id": 41, "title": name("Handout")},
            "expo": {"locationDetails": {"$alias": DETAILS, "localtionPK": "EXPO_1", "name": name("Expo")},
                     "hallLinks": [{"boothPK": "BOOTH_1", "nodeId": 6, "name": name("Stand")}]},
            "booth": {"locationDetails": {"$alias": DETAILS, "localtionPK": "BOOTH_1", "name": name("Stand"),
                                          "nodeId": 6},
                      "facebookURL": "https://facebook.example.invalid/stand", "twitterURL": ""},
            "branding": {"$alias": BRANDING, "brandDisplayText": "Powered By", "brandImageURL": "brand.png"},
            "people": {"users": [{"$ref": "visitor"}, {"name": "Ben"}], "searchText": ""},
            "found": {"booths": [{"boothPK": "BOOTH_1", "name": name("Stand")}]},
            "visitor": {"summaryInfo": {"$alias": USER_INFO, "userPk": "USR_ADA", "firstName": "Ada", "lastName": "Berg"},
                        "userSession": {"$alias": SESSION, "userPk": "USR_ADA"}},
            "suggestion": {"$alias": SUGGESTION, "userPk": "USR_BO", "firstName": "Bo", "lastName": "Lind"},
            "profileAda": {"userInfo": {"$alias": USER_INFO, "userPk": "USR_ADA", "firstName": "Ada", "lastName": "Berg"},
                           "session": {"$alias": SESSION, "userPk": "USR_ADA"}},
            "profileBo": {"userInfo": {"$alias": USER_INFO, "userPk": "USR_BO", "firstName": "Bo", "lastName": "Lind"},
                          "session": {"$alias": SESSION, "userPk": "USR_BO"}},
            "deck": deck(51, 2),
            "german": [{"key": key, "value": "Deutsch"} for key in samplecheck.SWITCHED_CAPTIONS],
            "readConversation": {"conversationId": 2, "read": True},
            "news": {"$alias": MESSAGE, "messageId": 1, "messageText": name("Doors open")},
            "poll": {"$alias": POLL, "questionId": 31, "type": "SINGLE_CHOICE",
                     "questionText": {"$alias": TEXT, "displayName": "Which topic next?"},
                     "answers": [{"$alias": POLL_ANSWER, "answerId": 311, "answerText": {"$alias": TEXT, "displayName": "Demos"}}]},
            "course": {"locationDetails": {"$alias": DETAILS, "localtionPK": "COURSE(1,8,901)", "name": name("Safety")},
                       "studentCourseState": {"$alias": COURSE_STATE, "coursePK": "COURSE(1,8,901)"}},
            "welcomeVideo": {"$alias": ASSET_ACTIVITY, "activityId": 104, "type": "VIDEO",
                             "videoDTO": {"$alias": VIDEO, "id": 721, "videoType": "INTERNAL",
                                          "videoUrl": "webcasts/ondemand.mp4"}},
            "quizTried": {"$alias": QUIZ, "activityId": 208, "regFormDTO": {"$alias": FORM, "formFields": [
                {"$alias": FIELD, "field": 1, "fieldOptions": [{"$alias": OPTION, "optionId": 11, "selectedByUser": False},
                                                               {"$alias": OPTION, "optionId": 12, "selectedByUser": False}]}]}},
        },
        "pushes": {
            "announcement": {"featureType": "MessageBoardServiceInterface", "messageType": "ShowMessage",
                             "flashDTO": {"$ref": "news"}},
            "slide": {"featureType": "BroadcastServiceInterface", "messageType": "CuePoint",
                      "entityPK": "WEBCAST_345",
                      "flashDTO": {"$alias": SLIDE_MARK, "id": {"$alias": DECK_ID, "id": 51}, "slideIndex": 1}},
            "otherDeck": {"featureType": "SlideshowServiceInterface", "messageType": "AddSlideshow",
                          "flashDTO": deck(61, 1)},
            "poll": {"featureType": "BroadcastServiceInterface", "messageType": "CuePoint", "entityPK": "WEBCAST_345",
                     "flashDTO": {"$alias": POLL_MARK, "pollId": 31, "pollType": "RESULT", "type": "PollTimelineMark"}},
        },
        "answers": {
            "VenueStructureServiceInterface": {"getVenueStructure": {"$ref": "venue"}},
            "VisitServiceInterface": {"getVenueVisitorList": {"visitors": [{"$ref": "visitor"}]}},
            "LocationServiceInterface": {
                "goToMainHall": {"$byArgument": 0, "$cases": {"HALL_1": {"$ref": "hall"}}},
                "goToLounge": {"$byArgument": 0, "$cases": {"LOUNGE(1,4,0)": {"$ref": "lounge"}}},
                "goToLiveWebcast": {"$byArgument": 0, "$cases": {"LIVE_WEBCAST(1,5,345)": {"$ref": "keynote"}}},
                "goToExhibitionHall": {"$byArgument": 0, "$cases": {"EXPO_1": {"$ref": "expo"}}},
                "goToBooth": {"$byArgument": 0, "$cases": {"BOOTH_1": {"$ref": "booth"}}},
                "goToCourse": {"$byArgument": 0, "$cases": {"COURSE(1,8,901)": {"$ref": "course"}}},
            },
            "PollServiceInterface": {"getPoll": {"$byArgument": 0, "$cases": {"31": {"$ref": "poll"}}}},
            "StudentServiceInterface": {
                "gotoVideoActivity": {"$ref": "welcomeVideo"},
                "submitQuizActivity": {"$marks": 0, "$answer": {"$ref": "quizTried"}, "$correct": {"1": [12]}},
            },
            "OfficeServiceInterface": {
                "getUnreadMessagesNumber": 1,
                "getMessages": [{"conversationId": 1, "read": False}, {"$ref": "readConversation"}],
            },
            "AgendaServiceInterface": {
                "getExtendedAgendaItems": [{"groupName": name("Day 1"), "id": 1}, {"groupName": name("Day 1"), "id": 2},
                                           {"groupName": name("Day 2"), "id": 3}],
            },
            "ExhibitionServiceInterface": {
                "getDictionaryWithSpecificLocale": {"$byArgument": 0, "$cases": {"en_US": [], "de_DE": {"$ref": "german"}}},
            },
            "UserServiceInterface": {
                "searchUsers": {"$search": 0, "$in": "users", "$fields": ["name"], "$echo": "searchText",
                                "$answer": {"$ref": "people"}},
                "getUserProfile": {"$byArgument": 0, "$byField": "userPk",
                                   "$cases": {"USR_ADA": {"$ref": "profileAda"}, "USR_BO": {"$ref": "profileBo"}}},
            },
        },
    }


def faults_of(doc, run_sample="make_clip webcasts/ondemand.mp4",
              files=("templates/hall.jpg", "templates/hall.txt", "brand.png")):
    with tempfile.TemporaryDirectory() as directory:
        root = Path(directory)
        (root / "parts").mkdir()
        (root / "event.json").write_text(json.dumps(doc), encoding="utf-8")
        for file in files:
            (root / "static" / file).parent.mkdir(parents=True, exist_ok=True)
            (root / "static" / file).write_bytes(b"x")
        return samplecheck.check(root, run_sample, HEARD)


class SampleCheckTest(unittest.TestCase):
    def test_a_consistent_event_has_no_faults(self):
        self.assertEqual(faults_of(event()), [])

    def test_each_break_is_reported(self):
        def set_in(path, value):
            def change(doc):
                target = doc
                for step in path[:-1]:
                    target = target[step]
                target[path[-1]] = value
            return change

        lounge_cases = ["answers", "LocationServiceInterface", "goToLounge", "$cases"]
        cases = [
            ("a venue key without its go-to", set_in(lounge_cases, {"LOUNGE(1,4,1)": {"$ref": "lounge"}}),
             "LOUNGE(1,4,0) (LOUNGE) has no goToLounge answer"),
            ("a go-to that opens another location",
             set_in(["records", "lounge", "locationDetails", "localtionPK"], "LOUNGE(1,4,9)"),
             "goToLounge(LOUNGE(1,4,0)) answers the location LOUNGE(1,4,9)"),
            ("titles that disagree", set_in(["records", "lounge", "locationDetails", "name"], name("Bar")),
             "LOUNGE(1,4,0) is 'Lounge', its goToLounge answer 'Bar'"),
            ("a catalogue row under another title", set_in(["records", "hall", "hallLinks", 0, "name"], name("Talk")),
             "is listed as 'Talk' but opens as 'Keynote'"),
            ("a link to no location", set_in(["records", "lounge", "link", "locationPK"], "LOC_NOWHERE"),
             "locationPK LOC_NOWHERE names no location that opens"),
            ("a kind the player refuses", set_in(["records", "keynote", "liveState", "cdnType"], "FMS"),
             "delivery kind FMS is not one the player serves"),
            ("a live DIRECT address without an instance",
             set_in(["records", "keynote", "liveState", "mediaUrl"], "${rtmp}/live/sample"),
             "DIRECT reads no stream name from ${rtmp}/live/sample"),
            ("a missing static file", set_in(["records", "keynote", "clip"], "${base}/static/webcasts/gone.mp4"),
             "static file webcasts/gone.mp4 does not exist"),
            ("a hall without booths", set_in(["records", "expo", "hallLinks"], []),
             "goToExhibitionHall(EXPO_1) lists no booths"),
            ("a hall link to a booth that does not open",
             set_in(["records", "expo", "hallLinks", 0, "boothPK"], "BOOTH_9"),
             "boothPK BOOTH_9 names no booth that opens"),
            ("a booth no hall links to", set_in(["answers", "LocationServiceInterface", "goToBooth", "$cases", "BOOTH_2"],
                                                {"$ref": "booth"}),
             "booth BOOTH_2 is linked from no exhibition hall"),
            ("a hall link under another name", set_in(["records", "expo", "hallLinks", 0, "name"], name("Kiosk")),
             "BOOTH_1 is listed as 'Kiosk' but opens as 'Stand'"),
            ("a hall link on another node", set_in(["records", "expo", "hallLinks", 0, "nodeId"], 7),
             "BOOTH_1 is listed on node 7 but opens on node 6"),
            ("a search that ignores the text", set_in(["answers", "UserServiceInterface", "searchUsers"],
                                                      {"$ref": "people"}),
             "searchUsers answers the same whatever the text sent"),
            ("a search that finds someone the panels do not list",
             set_in(["records", "people", "users", 1], {"$ref": "suggestion"}),
             "searchUsers: finds USR_BO, whom no networking panel lists"),
            ("a booth found under another name", set_in(["records", "found", "booths", 0, "name"], name("Stall")),
             "BOOTH_1 is listed as 'Stall' but opens as 'Stand'"),
            ("an upcoming broadcast on a fixed date",
             set_in(["records", "hall", "hallLinks", 1, "schedule", "startTime", "dateDisplayName"], "29 Dec 2026, 16:00"),
             "the upcoming broadcast Roadmap is dated '29 Dec 2026, 16:00', in the past once that day has gone"),
            ("an upcoming broadcast that started before the day",
             set_in(["records", "hall", "hallLinks", 1, "schedule", "startTime", "dateDisplayName", "$date", "days"], -1),
             "the upcoming broadcast Roadmap starts -1 days from the day it is served"),
            ("a search without its list", set_in(["answers", "UserServiceInterface", "searchUsers", "$in"], "people"),
             "its $answer has no list people to search"),
            ("a visitor without a profile",
             set_in(["records", "visitor", "userSession", "userPk"], "USR_CY"),
             "visitor/userSession: person USR_CY has no profile (getUserProfile has no case USR_CY)"),
            ("a suggested person without a profile", set_in(["records", "suggestion", "userPk"], "USR_DAG"),
             "person USR_DAG has no profile"),
            ("a person whose profile bears another name", set_in(["records", "profileBo", "userInfo", "lastName"], "Lund"),
             "person USR_BO is listed as lastName 'Lind', their profile says 'Lund'"),
            ("a profile of someone else",
             set_in(["answers", "UserServiceInterface", "getUserProfile", "$cases", "USR_BO"], {"$ref": "profileAda"}),
             "getUserProfile(USR_BO) answers the profile of USR_ADA"),
            ("a profile under another session", set_in(["records", "profileBo", "session", "userPk"], "USR_ADA"),
             "getUserProfile(USR_BO) answers a profile without the session of USR_BO"),
            ("a listed file without a name", set_in(["records", "handout", "title"], None),
             "file 41 has no title"),
            ("a file that opens without a name",
             set_in(["records", "booth", "brochure"], {"$alias": FILE, "id": 61, "fileLink": {"fullUrl": "x.pdf"}}),
             "file 61 has no title"),
            ("a badge that disagrees with the briefcase",
             set_in(["records", "readConversation", "read"], False),
             "getUnreadMessagesNumber answers 1, but getMessages lists 2 unread conversations"),
            ("a social link that runs a script",
             set_in(["records", "booth", "facebookURL"], "javascript:alert(document.cookie)"),
             "facebookURL javascript:alert(document.cookie) is no web address the browser opens"),
            ("a branding without its picture", set_in(["records", "branding", "brandImageURL"], ""),
             "the branding says 'Powered By' and names no brandImageURL"),
            ("a dictionary without the top bar's captions",
             lambda doc: doc["records"]["german"].pop(samplecheck.SWITCHED_CAPTIONS.index("topBar.agendaButton")),
             "getDictionaryWithSpecificLocale(de_DE) lacks the captions topBar.agendaButton"),
            ("an agenda day that comes back",
             set_in(["answers", "AgendaServiceInterface", "getExtendedAgendaItems", 0, "groupName"], name("Day 2")),
             "group 'Day 2' comes back after 'Day 1'"),
            ("a slide pushed from a deck the sample lacks",
             set_in(["pushes", "slide", "flashDTO", "id", "id"], 12),
             "push slide: names deck 12, which the sample does not contain"),
            ("a slide pushed from another webcast's deck",
             set_in(["pushes", "slide", "flashDTO", "id", "id"], 61),
             "push slide: names deck 61, which WEBCAST_345 does not show"),
            ("a slide pushed past the deck's end", set_in(["pushes", "slide", "flashDTO", "slideIndex"], 2),
             "push slide: names slide 2 of deck 51, which it does not have"),
            ("an announcement no stub hears", set_in(["pushes", "announcement", "messageType"], "ShowMessages"),
             "push announcement: no stub hears ShowMessages on MessageBoardServiceInterface"),
            ("an announcement carrying another record", set_in(["records", "news", "$alias"], FILE),
             "push announcement: ShowMessage carries a MessageFDTO, not a " + FILE),
            ("a multilingual text written as a plain text", set_in(["records", "poll", "questionText"], "Which?"),
             "records/poll: questionText is a text where the client reads a MultilingualTextFDTO"),
            ("a list written as one record", set_in(["records", "poll", "answers"], {"$alias": POLL_ANSWER}),
             "answers is a record where the client reads a list of PollAnswerFDTO"),
            ("a flag written as a text", set_in(["records", "poll", "autoClosePoll"], "true"),
             "autoClosePoll is a text where the client reads a flag"),
            ("a number written as a text", set_in(["records", "welcomeVideo", "videoDTO", "id"], "721"),
             "id is a text where the client reads a number"),
            ("a poll cue point that falls to a fallback",
             set_in(["answers", "PollServiceInterface", "getPoll"],
                    {"$byArgument": 0, "$cases": {}, "$otherwise": {"$ref": "poll"}}),
             "pushes/poll/flashDTO: poll 31 has no getPoll answer of its own"),
            ("a poll answered under another id", set_in(["records", "poll", "questionId"], 32),
             "getPoll(31) answers the poll 32"),
            ("a poll without answers", set_in(["records", "poll", "answers"], []),
             "getPoll(31) answers a poll without answers"),
            ("a course on another course's state",
             set_in(["records", "course", "studentCourseState", "coursePK"], "COURSE(1,8,902)"),
             "goToCourse(COURSE(1,8,901)) opens on the course state of COURSE(1,8,902)"),
            ("a course video without its kind", lambda doc: doc["records"]["welcomeVideo"]["videoDTO"].pop("videoType"),
             "video 721 names no kind the client plays (None) or no videoUrl"),
            ("a course video without its address", set_in(["records", "welcomeVideo", "videoDTO", "videoUrl"], ""),
             "video 721 names no kind the client plays (INTERNAL) or no videoUrl"),
            ("a quiz answer that marks options of its own",
             lambda doc: (doc["records"]["quizTried"]["regFormDTO"]["formFields"][0]["fieldOptions"][1].update(
                 selectedByUser=True),
                 doc["answers"]["StudentServiceInterface"].update(submitQuizActivity={"$ref": "quizTried"})),
             "StudentServiceInterface.submitQuizActivity: marks options of its own, not the attendee's"),
            ("a quiz case that marks options of its own",
             lambda doc: (doc["records"]["quizTried"]["regFormDTO"]["formFields"][0]["fieldOptions"][0].update(
                 selectedByUser=True),
                 doc["answers"]["StudentServiceInterface"].update(submitQuizActivity={
                     "$byArgument": 0, "$byField": "activityStatus", "$cases": {"FIRST_TRY": {"$ref": "quizTried"}}})),
             "StudentServiceInterface.submitQuizActivity: marks options of its own, not the attendee's"),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                doc = copy.deepcopy(event())
                change(doc)
                faults = faults_of(doc)
                self.assertTrue(any(expected in f for f in faults), faults)

    def test_the_client_hears_the_samples_pushes(self):
        # The tables the check reads name the announcement and the slide mark.
        heard = samplecheck.heard_pushes()
        self.assertEqual(heard.get(("MessageBoardServiceInterface", "ShowMessage")), ("MessageFDTO", {"MessageFDTO"}))
        record, carried = heard[("BroadcastServiceInterface", "CuePoint")]
        self.assertEqual(record, "FlashDTO")
        self.assertIn("SlideTimelineMarkFDTO", carried)

    def test_files_beside_the_sample(self):
        # A clip that run-sample no longer makes, a template without its layout.
        self.assertIn("webcasts/ondemand.mp4 is neither in the sample nor made by run-sample",
                      " ".join(faults_of(event(), run_sample="")))
        self.assertIn("template templates/hall.jpg has no layout descriptor templates/hall.txt",
                      " ".join(faults_of(event(), files=("templates/hall.jpg", "brand.png"))))
        self.assertIn("static file brand.png does not exist",
                      " ".join(faults_of(event(), files=("templates/hall.jpg", "templates/hall.txt"))))


if __name__ == "__main__":
    unittest.main()
