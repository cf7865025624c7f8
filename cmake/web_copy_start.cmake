# Copies from FROM to TO the start-up files of grafika/ (its fonts and artwork),
# or with PICTURES set its pictures (g1.jpg ...), which the page fetches one by one.
if(PICTURES)
  file(GLOB files ${FROM}/g*.jpg)
else()
  file(GLOB files ${FROM}/*.pcx ${FROM}/*.png)
endif()
file(COPY ${files} DESTINATION ${TO})
